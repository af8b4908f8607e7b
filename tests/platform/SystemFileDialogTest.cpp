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
        writeFile(folder.filePath("older.PRF"), "older");
        writeFile(folder.filePath("other.txt"), "other");
        SystemFileDialog().show(owner, {action, "Title", "Reports (*.prf)|*.prf", "PRF"},
                                [this](const QString& path) { chosen.append(QFileInfo(path).fileName()); });
        auto* dialog = owner.findChild<QFileDialog*>();
        dialog->setDirectory(folder.path());
        return *dialog;
    }

    static void enter(QFileDialog& dialog, const QString& name)
    {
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }));
    EXPECT_EQ(list->model()->index(0, 0, list->rootIndex()).data(), "older.PRF");

    enter(dialog, "missing");
    EXPECT_EQ(chosen, QStringList{"missing.PRF"});
}

TEST_F(RealFileDialog, SaveAsksBeforeReplacingAlsoWhenItAddedTheExtension)
{
    QFileDialog& dialog = open(FileDialog::Action::Save);
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        EXPECT_EQ(chosen, QStringList());
        post([answer] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                question->button(answer)->click();
        });
        enter(dialog, "older");
    }
    EXPECT_EQ(chosen, QStringList{"older.PRF"});
}

} // namespace quorlen::test
