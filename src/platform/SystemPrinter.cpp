/*
 * Draws text, lines and boxes through a QPainter that the first drawing call opens and EndDoc
 * closes. Print, drawLine and fillBox each go through beginDocument, which makes the Document once
 * and afterwards only tells whether its painter is active. The painter is scaled so that
 * coordinates are in twips. Text passes from Print through printParagraph to printLine, which
 * moves the current position on and notes it in nextLineY; by that note the next Print tells
 * running text from text that was placed elsewhere.
 */
#include "platform/SystemPrinter.h"

#include "platform/Caption.h"
#include "platform/Log.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include <cups/cups.h>

#include <optional>

namespace quorlen {

namespace {

// 1440 / 300 makes 4.8 twips, so a DrawWidth of 2 gives a pen 9.6 twips wide at any printer
// resolution.
constexpr double twipsPerDot = twipsPerInch / 300.0;
constexpr double marginMillimetres = 12;
constexpr int serverPatienceMilliseconds = 2500;
constexpr double serverPollSeconds = 0.1;

/// Qt would wait for minutes on a server that does not answer, and then find no printer.
bool printServerAnswers()
{
    // Started before the connection is made, so both steps share the time: a connection that takes
    // 2000 ms leaves 500 ms for the answer.
    QDeadlineTimer deadline(serverPatienceMilliseconds);
    const std::unique_ptr<http_t, void (*)(http_t*)> server(httpConnect2(cupsServer(), ippPort(), nullptr,
                                                                         AF_UNSPEC, cupsEncryption(), 1,
                                                                         serverPatienceMilliseconds, nullptr),
                                                            httpClose);
    if (!server)
        return false;
    // CUPS calls this after each 0.1 seconds without data; nonzero goes on waiting and zero gives
    // up.
    const auto waitsOn = [](http_t*, void* limit) -> int {
        return !static_cast<QDeadlineTimer*>(limit)->hasExpired();
    };
    httpSetTimeout(server.get(), serverPollSeconds, waitsOn, &deadline);
    // The content does not matter. Even an error counts as an answer if it comes before the
    // deadline.
    ippDelete(cupsDoRequest(server.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    return !deadline.hasExpired();
}

} // namespace

/// Without a printer its painter stays inactive, so that the printer is looked for only once.
struct SystemPrinter::Document {
    // Must stay ahead of the painter: members are destroyed in reverse order, and the painter has
    // to end while its printer still exists.
    std::optional<QPrinter> printer;
    QPainter painter;
    QSizeF pageTwips;
    double nextLineY = 0; ///< where the last line end left the position
};

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() = default;

bool SystemPrinter::beginDocument()
{
    if (m_document)
        return m_document->painter.isActive();
    m_document = std::make_unique<Document>();
    if (!printServerAnswers()) {
        logProblem(
            QString("Nothing is printed, because the print server %1 does not answer.").arg(cupsServer()));
        return false;
    }
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull()) {
        logProblem("Nothing is printed, because there is no default printer.");
        return false;
    }
    QPrinter& printer = m_document->printer.emplace(destination, QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::applicationName());
    printer.setColorMode(QPrinter::Color);
    printer.setPageMargins(QMarginsF() + marginMillimetres, QPageLayout::Millimeter);
    if (!m_document->painter.begin(&printer)) {
        logProblem(QString("Nothing is printed, because the printer %1 cannot be used.")
                       .arg(destination.printerName()));
        return false;
    }
    // At 1200 dots to the inch this is 0.833, so 1440 twips cover 1200 dots.
    const double dotsPerTwip = static_cast<double>(printer.resolution()) / twipsPerInch;
    m_document->painter.scale(dotsPerTwip, dotsPerTwip);
    m_document->pageTwips = printer.pageRect(QPrinter::Point).size() * twipsPerPoint;
    return true;
}

void SystemPrinter::Print(const QString& text)
{
    if (!beginDocument())
        return;
    // The exact comparison works because printLine copies CurrentY into nextLineY, so they differ
    // only once the position is moved. A new document runs on as well, since both begin at 0.
    const bool isRunning = CurrentY == m_document->nextLineY;
    // Dropping '\r' makes "\r\n" a single break. An empty paragraph still yields one line of no
    // length, which moves the position down.
    for (const QString& paragraph : QString(text).remove('\r').split('\n'))
        printParagraph(paragraph, isRunning);
}

void SystemPrinter::printParagraph(const QString& text, bool isRunning)
{
    const QFont font = Font{Face::TimesNewRoman, FontSize, false}.toQFont(twipsPerPixel);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    // Text that was placed stays on one line, even beyond the right edge.
    option.setWrapMode(isRunning ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);

    QTextLayout layout(text, font, m_document->painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    // Only the first line starts at CurrentX. With CurrentX at 2000 on a page 10000 wide it gets
    // 8000, and the following lines get the full 10000.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(m_document->pageTwips.width() - (line.lineNumber() == 0 ? CurrentX : 0));
    layout.endLayout();
    for (int number = 0; number < layout.lineCount(); ++number)
        printLine(layout.lineAt(number), isRunning);
}

void SystemPrinter::printLine(const QTextLine& line, bool isRunning)
{
    // Empty lines never start a page, so trailing line breaks cannot eject a blank sheet. Placed
    // text does not break pages either.
    if (isRunning && line.textLength() > 0 && CurrentY + line.height() > m_document->pageTwips.height()) {
        m_document->printer->newPage();
        CurrentY = 0;
    }
    m_document->painter.setPen(toQColor(ForeColor));
    line.draw(&m_document->painter, {CurrentX, CurrentY});
    moveTo({0, CurrentY + line.height()});
    m_document->nextLineY = CurrentY;
}

void SystemPrinter::drawLine(const QLineF& line)
{
    if (!beginDocument())
        return;
    m_document->painter.setPen(
        QPen(toQColor(ForeColor), DrawWidth * twipsPerDot, Qt::SolidLine, Qt::RoundCap));
    m_document->painter.drawLine(line);
}

void SystemPrinter::fillBox(const QRectF& box)
{
    if (beginDocument())
        m_document->painter.fillRect(box.normalized(), toQColor(ForeColor));
}

void SystemPrinter::EndDoc()
{
    // Qt does not look at the server's answer to the job.
    if (m_document && m_document->painter.isActive() &&
        (!m_document->painter.end() || cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST))
        logProblem(QString("The printer %1 did not take the document: %2")
                       .arg(m_document->printer->printerName(), cupsLastErrorString()));
    // This also clears a failed start, so the next drawing call looks for server and printer
    // again.
    m_document.reset();
    moveTo({0, 0});
}

} // namespace quorlen
