#pragma once

#include <QWidget>

#include <functional>

namespace quorlen {

/// The open and save dialogs.
class FileDialog {
public:
    enum class Action { Open = 1, Save = 2 };

    struct Request {
        Action action;
        QString DialogTitle;
        QString Filter;     ///< "description|pattern"; the pattern's case does not matter
        QString DefaultExt; ///< for a name that does not end in a dot and one to four letters
    };

    using Chosen = std::function<void(const QString& FileName)>;

    virtual ~FileDialog() = default;

    /// Returns at once, so that a handler which this one interrupted is not held up. The dialog
    /// blocks only its owner, goes with it, and hands the keys back to it. `chosen` is not called when the
    /// user cancels; the file need not exist.
    virtual void show(QWidget& owner, const Request& request, Chosen chosen) = 0;
};

class SystemFileDialog final : public FileDialog {
public:
    void show(QWidget& owner, const Request& request, Chosen chosen) override;
};

} // namespace quorlen
