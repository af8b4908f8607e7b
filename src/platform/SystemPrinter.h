#pragma once

#include "platform/Printer.h"

#include <memory>

class QTextLine;

namespace quorlen {

/// Prints on the desktop's default printer, as it is when a document begins.
class SystemPrinter final : public Printer {
public:
    SystemPrinter();
    ~SystemPrinter() override;

    void Print(const QString& text) override;
    void EndDoc() override;

private:
    struct Document;

    void drawLine(const QLineF& line) override;
    void fillBox(const QRectF& box) override;
    bool beginDocument();
    void printParagraph(const QString& text, bool isRunning);
    void printLine(const QTextLine& line, bool isRunning);

    std::unique_ptr<Document> m_document;
};

} // namespace quorlen
