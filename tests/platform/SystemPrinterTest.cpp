#include "platform/SystemPrinter.h"
#include "support/Checks.h"
#include "support/PrintServer.h"

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(SystemPrinter, ALongTextGoesOnOverFurtherLinesAndPages)
{
    const PrintServer server;
    QStringList lines;
    for (int number = 1; number <= 60; ++number)
        lines.append(QString("Line %1").arg(number));
    lines.append(QString("wide ").repeated(60) + "end");

    SystemPrinter printer;
    printer.FontSize = 14;
    printer.Print(lines.join("\r\n"));
    printer.EndDoc();

    const QString printed = outputOf("pdftotext", {"-layout", server.firstJob(), "-"});
    EXPECT_EQ(printed.count('\f'), 2);
    EXPECT_EQ(printed.simplified(), lines.join(' '));
}

TEST(SystemPrinter, WithoutAPrinterEachDocumentSaysWhyOnce)
{
    CapturedLog log;
    SystemPrinter printer;
    for (int document = 1; document <= 2; ++document) {
        printer.Print("lost");
        printer.LineTo({100, 100});
        printer.Box({0, 0}, {100, 100});
        printer.EndDoc();
        EXPECT_EQ(log.sentences,
                  QStringList(document, "Nothing is printed, because there is no default printer."));
    }
}

} // namespace quorlen::test
