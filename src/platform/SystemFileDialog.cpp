#include "platform/Events.h"
#include "platform/FileDialog.h"

#include <QFileDialog>

namespace quorlen {

void SystemFileDialog::show(QWidget& owner, const Request& request, Chosen chosen)
{
    auto* dialog = new QFileDialog(&owner, request.DialogTitle);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own dialog matches patterns in any case, and asks before replacing a file after it has
    // added the extension. A desktop's dialog need not do either.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(request.action == Action::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(request.Filter.section('|', 0, 0)); // Qt reads the pattern from the description
    dialog->setDefaultSuffix(request.DefaultExt);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, &owner,
        [chosen = std::move(chosen)](const QString& path) { runHandler([&] { chosen(path); }); });
    dialog->open();
}

} // namespace quorlen
