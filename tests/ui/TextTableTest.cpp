/*
 * Checks that texts are empty until SET_ENGLISH fills them, that some indices stay empty even
 * then, and that -1 and 401 raise error 9.
 */
#include "ui/TextTable.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(TextTable, UnfilledEntriesAreEmptyAndThoseOutsideAreAnError)
{
    TextTable texts;
    EXPECT_EQ(texts(entry::quit), "");
    texts.SET_ENGLISH();
    EXPECT_EQ(texts(entry::quit), "Quit");
    for (const int index : {31, 61, 205, 400})
        EXPECT_EQ(texts(index), "");
    for (const int index : {-1, 401})
        EXPECT_EQ(errorOf([&] { texts(index); }), 9);
}

} // namespace quorlen::test
