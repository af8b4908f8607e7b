/*
 * Prints through a private CUPS server and judges the PDF that arrives there or, when none can
 * arrive, what the program logs. The server comes before the printer because its constructor
 * points CUPS_SERVER at the private socket. EndDoc closes a document, after which firstJob waits
 * for the spooled file and pdftotext turns it back into text.
 */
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
    // These 303 characters hold no line break, so the printer has to wrap them itself.
    lines.append(QString("wide ").repeated(60) + "end");

    SystemPrinter printer;
    printer.FontSize = 14;
    printer.Print(lines.join("\r\n"));
    printer.EndDoc();

    const QString printed = outputOf("pdftotext", {"-layout", server.firstJob(), "-"});
    // pdftotext ends a page with a form feed, so two of them mean two pages.
    EXPECT_EQ(printed.count('\f'), 2);
    // Simplifying turns line ends, indents and form feeds into single spaces: breaks may fall
    // between words, but no word may be lost, repeated or split.
    EXPECT_EQ(printed.simplified(), lines.join(' '));
}

TEST(SystemPrinter, APlacedTextStaysOneLineOnItsPage)
{
    const PrintServer server;
    SystemPrinter printer;
    // At the right edge, and at the foot of both Letter and A4 paper.
    for (const double y : {3000, 14400, 15400}) {
        printer.moveTo({10450, y});
        printer.Print("250250");
    }
    printer.EndDoc();

    const QString printed = outputOf("pdftotext", {"-layout", server.firstJob(), "-"});
    EXPECT_EQ(printed.count('\f'), 1);
    // Two of the three texts are demanded; the one at 15400 may be missing from the output.
    EXPECT_TRUE(printed.simplified().startsWith("250250 250250")) << qPrintable(printed);
}

TEST(SystemPrinter, EachDocumentThatIsNotPrintedSaysWhyOnce)
{
    PrintServer server;
    // The order matters, since nothing is undone between the rounds: the two CUPS commands need a
    // server that still answers, so freezing and killing come last.
    const std::pair<std::function<void()>, QString> mishaps[] = {
        {[] { outputOf("/usr/sbin/cupsreject", {"test"}); }, "is not accepting jobs"},
        {[] {
             outputOf("/usr/sbin/lpadmin", {"-x", "test"});
         },
         "there is no default printer"},
        {[&] { server.freeze(); }, "print.socket does not answer"},
        {[&] { server.kill(); }, "print.socket does not answer"},
    };
    SystemPrinter printer;
    for (const auto& [happen, reason] : mishaps) {
        happen();
        // Made after the mishap, so that it counts just the sentences of this document.
        CapturedLog log;
        printer.Print("lost");
        printer.LineTo({100, 100});
        printer.Box({0, 0}, {100, 100});
        printer.EndDoc();
        ASSERT_EQ(log.sentences.size(), 1) << qPrintable(reason);
        EXPECT_TRUE(log.sentences[0].contains(reason)) << qPrintable(log.sentences[0]);
    }
}

} // namespace quorlen::test
