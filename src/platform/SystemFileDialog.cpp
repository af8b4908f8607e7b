#include "platform/Events.h"
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace quorlen {

namespace {

/// The file that a typed path means. Where one is there with the extension in another case, it is that one.
QString withExtension(const QString& typed, const QString& extension)
{
    static const QRegularExpression anyExtension(R"(\.\p{L}{1,4}\z)");
    if (typed.contains(anyExtension))
        return typed;
    const QFileInfo stem(typed.endsWith('.') ? typed : typed + '.');
    // Sorted by name, so of several the one in capitals comes first.
    for (const QFileInfo& file :
         stem.dir().entryInfoList({"*." + extension}, QDir::Files | QDir::Hidden, QDir::Name)) {
        if (file.fileName().chopped(extension.size()) == stem.fileName())
            return file.filePath();
    }
    return stem.filePath() + extension;
}

/// Qt's own dialog, which matches patterns in any case as a desktop's need not. Its rule for extensions
/// takes any dot for one, and its question about replacing blocks the whole program, so both are ours.
class Chooser : public QFileDialog {
public:
    Chooser(QWidget& owner, const FileDialog::Request& request)
        : QFileDialog(&owner, request.DialogTitle), m_extension(request.DefaultExt)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(request.action == FileDialog::Action::Save ? AcceptSave : AcceptOpen);
        setFileMode(AnyFile);
        setNameFilter(request.Filter.section('|', 0, 0)); // Qt reads the pattern from the description
    }

    QString path() const { return m_path; }

protected:
    void accept() override
    {
        const QString typed = selectedFiles().value(0);
        m_path = withExtension(typed, m_extension);
        if (QFileInfo(typed).isDir())
            enterFolder();
        else if (acceptMode() == AcceptSave && QFileInfo::exists(m_path))
            askToReplace();
        else
            QFileDialog::accept();
    }

private:
    void enterFolder()
    {
        QFileDialog::accept();
        // Qt leaves the folder's name there, in front of the one that is typed next.
        if (auto* nameBox = qobject_cast<QLineEdit*>(focusWidget()))
            nameBox->clear();
    }

    void askToReplace()
    {
        auto* question = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                         QFileInfo(m_path).fileName() + " is there already. Replace it?",
                                         QMessageBox::Yes | QMessageBox::No, this);
        question->setAttribute(Qt::WA_DeleteOnClose);
        question->setTextFormat(Qt::PlainText);
        question->setDefaultButton(QMessageBox::No);
        connect(question, &QDialog::finished, this, [this](int answer) {
            if (answer == QMessageBox::Yes)
                QFileDialog::accept();
        });
        question->open();
    }

    QString m_extension;
    QString m_path;
};

} // namespace

void SystemFileDialog::show(QWidget& owner, const Request& request, Chosen chosen)
{
    auto* dialog = new Chooser(owner, request);
    // The window manager would choose another window. This comes first, since `chosen` may show a new one.
    QObject::connect(dialog, &QDialog::finished, &owner,
                     [&owner, dialog, chosen = std::move(chosen)](int result) {
                         owner.activateWindow();
                         if (result == QDialog::Accepted)
                             runHandler([&] { chosen(dialog->path()); });
                     });
    dialog->open();
}

} // namespace quorlen
