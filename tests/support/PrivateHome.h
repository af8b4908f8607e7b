#pragma once

#include <QTemporaryDir>

namespace quorlen::test {

/// Keeps the process away from the user's files, display, sound server and printers. Make it before
/// the QApplication.
class PrivateHome {
public:
    PrivateHome();

private:
    QTemporaryDir m_home;
};

} // namespace quorlen::test
