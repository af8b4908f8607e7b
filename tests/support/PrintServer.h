#pragma once

#include "support/PrivateServer.h"

#include <QFileInfo>
#include <QTest>

namespace quorlen::test {

/// A private CUPS server with a default printer. libcups reads its server's name only once, so a
/// test process can use just one, and must not have printed before.
class PrintServer {
public:
    PrintServer()
    {
        m_server.start();
        qputenv("CUPS_SERVER", m_server.filePath("print.socket").toLocal8Bit());
    }

    void freeze() { m_server.freeze(); }
    void kill() { m_server.kill(); }

    /// The path of the PDF that the first job brought.
    QString firstJob() const
    {
        QString path = m_server.filePath("spool/d00001-001");
        return QTest::qWaitFor([&] { return QFileInfo::exists(path); }) ? path : "no job arrived";
    }

private:
    PrivateServer m_server{"print-server"};
};

} // namespace quorlen::test
