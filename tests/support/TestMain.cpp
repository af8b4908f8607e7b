/*
 * Prepares the process and runs the tests; the private home is built before the application object
 * and so outlives it.
 */
#include "platform/Desktop.h"
#include "support/PrivateHome.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const quorlen::test::PrivateHome home;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    quorlen::setUpApplication("tests", "quorlen");
    return RUN_ALL_TESTS();
}
