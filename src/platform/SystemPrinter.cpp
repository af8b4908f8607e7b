#include "platform/SystemPrinter.h"

#include "platform/Caption.h"
#include "platform/Log.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include <optional>

namespace quorlen {

namespace {

constexpr double twipsPerDot = twipsPerInch / 300.0;
constexpr double marginMillimetres = 12;

} // namespace

/// Without a printer its painter stays inactive, so that the printer is looked for only once.
struct SystemPrinter::Document {
    std::optional<QPrinter> printer;
    QPainter painter;
    QSizeF pageTwips;
    std::optional<double> nextLineY; ///< where the last line end left the position
};

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() = default;

bool SystemPrinter::beginDocument()
{
    if (m_document)
        return m_document->painter.isActive();
    m_document = std::make_unique<Document>();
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
    const double dotsPerTwip = static_cast<double>(printer.resolution()) / twipsPerInch;
    m_document->painter.scale(dotsPerTwip, dotsPerTwip);
    m_document->pageTwips = printer.pageRect(QPrinter::Point).size() * twipsPerPoint;
    return true;
}

void SystemPrinter::Print(const QString& text)
{
    if (!beginDocument())
        return;
    for (const QString& paragraph : QString(text).remove('\r').split('\n'))
        printParagraph(paragraph);
}

void SystemPrinter::printParagraph(const QString& text)
{
    const QFont font = Font{Face::TimesNewRoman, FontSize, false}.toQFont(twipsPerPixel);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QTextLayout layout(text, font, m_document->painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(m_document->pageTwips.width() - (line.lineNumber() == 0 ? CurrentX : 0));
    layout.endLayout();
    for (int number = 0; number < layout.lineCount(); ++number)
        printLine(layout.lineAt(number));
}

void SystemPrinter::printLine(const QTextLine& line)
{
    // Only running text turns the page: a caller that placed a text itself is still drawing on this one.
    const bool runsOverFoot =
        CurrentY == m_document->nextLineY && CurrentY + line.height() > m_document->pageTwips.height();
    if (runsOverFoot && line.textLength() > 0) {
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
    if (m_document && m_document->painter.isActive() && !m_document->painter.end())
        logProblem(
            QString("The printer %1 did not take the document.").arg(m_document->printer->printerName()));
    m_document.reset();
    moveTo({0, 0});
}

} // namespace quorlen
