/*
 * Drives the real file dialog through its widgets, in a temporary folder with two files. A test
 * opens a dialog, types a name and presses Return, and the file name passed to the callback ends
 * up in chosen. Showing the dialog does not block, so the test can go on to work it.
 */
#include "platform/FileDialog.h"
#include "support/Checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

class RealFileDialog : public testing::Test {
protected:
    QFileDialog& open(FileDialog::Action action)
    {
        writeFile(folder.filePath("older.Prf"), "older");
        writeFile(folder.filePath("other.txt"), "other");
        SystemFileDialog().show(owner, {action, "Title", "Reports (*.prf)|*.prf", "PRF"},
                                [this](const QString& path) { chosen.append(QFileInfo(path).fileName()); });
        // Dialogs from earlier rounds may still be children of the owner, so the newest is taken.
        auto* dialog = owner.findChildren<QFileDialog*>().last();
        dialog->setDirectory(folder.path());
        return *dialog;
    }

    static void enter(QFileDialog& dialog, const QString& name)
    {
        // Qt's own dialog gives its edit field this object name; a native dialog would have no
        // such child.
        auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
        box->setText(name);
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTemporaryDir folder;
    QWidget owner;
    QStringList chosen;
};

} // namespace

TEST_F(RealFileDialog, OpenListsReportsInAnyCaseAndLetsAMissingFileThrough)
{
    QFileDialog& dialog = open(FileDialog::Action::Open);
    const auto* list = dialog.findChild<QListView*>("listView");
    // The file list is filled in the background, so the filtered count has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }));
    EXPECT_EQ(list->model()->index(0, 0, list->rootIndex()).data(), "older.Prf");

    enter(dialog, "missing");
    EXPECT_EQ(chosen, QStringList{"missing.PRF"});
}

TEST_F(RealFileDialog, ANameGetsTheExtensionUnlessItHasOneOrTheFileIsThere)
{
    // "older" finds older.Prf and takes over its spelling, but "old" is no match for it, and
    // other.txt does not count for "other".
    const std::pair<QString, QString> names[] = {
        {"Dr. Smith", "Dr. Smith.PRF"},
        {"Jo 12.05.24", "Jo 12.05.24.PRF"},
        {"dot.", "dot.PRF"},
        {"J.Smith", "J.Smith.PRF"},
        {"notes.text", "notes.text"},
        {"older", "older.Prf"},
        {"old", "old.PRF"},
        {"other", "other.PRF"},
    };
    for (const auto& [typed, meant] : names) {
        enter(open(FileDialog::Action::Open), typed);
        EXPECT_EQ(std::exchange(chosen, {}), QStringList{meant});
    }
}

TEST_F(RealFileDialog, SaveAsksBeforeReplacingAndHoldsUpNothingElse)
{
    QFileDialog& dialog = open(FileDialog::Action::Save);
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Must return while the question is still open, or the click below would not be reached.
        // In the second round the empty list also shows that No passed nothing on.
        enter(dialog, "older");
        EXPECT_EQ(chosen, QStringList());
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(question);
        EXPECT_EQ(question->windowModality(), Qt::WindowModal);
        question->button(answer)->click();
    }
    EXPECT_EQ(chosen, QStringList{"older.Prf"});
}

} // namespace quorlen::test
