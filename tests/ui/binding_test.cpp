// The field binding, the loading scope and the shell context's reset.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <stdexcept>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/binding.h"
#include "common/loadingscope.h"
#include "common/pastectrl.h"
#include "main/mainwindow.h"
#include "main/shellcontext.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"
#include "uifixture.h"

using namespace zor;

namespace {

// Checks the layer between widgets and model and the global state around it. A FieldBinding is
// given its fields, optionally wired to a change handler, then filled from a project and written
// back; filling must not count as editing, and writing is all or nothing. The loading flag lives
// in the global Program(), so the tests check that it returns to its former value, also after an
// exception. The last test does the same for the shell's globals with ResetShell().
class BindingTest : public zortest::UiTest {
protected:
    BindingTest() : project(TProject::make(nullptr, true)) {}
    std::unique_ptr<TProject> project;
    QWidget window;
};

}  // namespace

TEST_F(BindingTest, TheLoadingScopePutsTheFlagBackAlsoWhenTheFillThrows) {
    // Both starting values are tried, since a scope that simply cleared the flag would pass with
    // false alone.
    for (bool before : {false, true}) {
        Program().IsLoading = before;
        try {
            // Declared inside the try block, so its destructor has run by the time the flag is
            // checked below.
            LoadingScope loading;
            EXPECT_TRUE(Program().IsLoading);
            throw std::runtime_error("fill failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(Program().IsLoading, before);
        {
            // This form leaves the flag as it is on entry and only promises to put it back, so the
            // block may change it freely.
            LoadingScope kept{LoadingScope::RestoreOnly{}};
            EXPECT_EQ(Program().IsLoading, before);
            Program().IsLoading = !before;
        }
        EXPECT_EQ(Program().IsLoading, before);
    }
}

TEST_F(BindingTest, FillRunsUnderIsLoadingAndChangesByCodeDuringItAreNoEdits) {
    // The window is the parent and deletes the edit, so there is no delete here.
    auto* name = new QLineEdit(&window);
    auto* reflectance = MakeSpinField(&window, QStringLiteral("spin"), SpinLimits{1, 0, 1, 0.1, 0});
    FieldBinding<TProject> fields;
    // The name is bound through a member pointer and the reflectance through its published
    // property name, which covers both ways of binding.
    fields.Text(name, &TProject::prProjectName).Property(reflectance, "prGroundReflectance");
    int handled = 0;
    fields.Wire(&window, [&](QWidget*) { ++handled; });

    project->prProjectName = "Hillside";
    project->SetprGroundReflectance(0.4f);
    fields.Fill(*project);
    EXPECT_EQ(name->text(), QStringLiteral("Hillside"));
    EXPECT_EQ(reflectance->Text(), QStringLiteral("0.4"));
    // Fill() sets the widgets' text, which would normally raise their change signals; the handler
    // must stay silent and the binding unchanged.
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(fields.Changed());
    EXPECT_FALSE(Program().IsLoading);

    // The same call outside Fill() does count as an edit, so what matters is the loading state and
    // not whether code or a user made the change.
    name->setText(QStringLiteral("Hillside North"));
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(fields.Changed());
    reflectance->SetText(QStringLiteral("7"));
    ASSERT_TRUE(fields.Write(*project));
    // A successful Write() makes the written values the new unedited state.
    EXPECT_FALSE(fields.Changed());
    EXPECT_EQ(project->prProjectName, "Hillside North");
    EXPECT_FLOAT_EQ(project->prGroundReflectance, 1.0f) << "kept in the field's range";
}

TEST_F(BindingTest, ARefusedFieldWritesNothingAtAllAndSaysWhy) {
    ScopedRecordingUI recording;
    auto* name = new QLineEdit(&window);
    auto* code = new QLineEdit(&window);
    FieldBinding<TProject> fields;
    fields.Text(name, &TProject::prProjectName);
    // A field given in full: the widget, the rule for a refusal, how to fill it, how to check it
    // and how to write it. The check returns nothing when the text is acceptable.
    fields.Add({code, ExitRule::Refuse, [code](const TProject& p) { code->setText(ToQ(p.prProjectCode)); },
                [code]() -> std::optional<FieldRefusal> {
                    if (code->text().contains(QLatin1Char('?'))) return FieldRefusal{"Code Error", "No '?' in a code."};
                    return std::nullopt;
                },
                [code](TProject& p) { p.prProjectCode = ToStd(code->text()); }});
    project->prProjectName = "Before";
    project->prProjectCode = "P1";
    fields.Fill(*project);
    name->setText(QStringLiteral("After"));
    // The valid name is bound before the refused code, so this fails if Write() stores each field
    // as soon as it has checked it.
    code->setText(QStringLiteral("P?"));

    EXPECT_FALSE(fields.Write(*project));
    EXPECT_EQ(project->prProjectName, "Before") << "the fields before the refusing one are not written either";
    EXPECT_EQ(project->prProjectCode, "P1");
    // One refusal gives one message, with the caption and text taken from the FieldRefusal.
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].caption, "Code Error");
    EXPECT_EQ(recording.ui.messages[0].message, "No '?' in a code.");
}

TEST_F(BindingTest, APropertyTheClassDoesNotPublishIsAnInternalError) {
    auto* edit = new QLineEdit(&window);
    FieldBinding<TProject> fields;
    // An unknown name is accepted here; the error comes when Fill() looks the property up.
    fields.Property(edit, "prNoSuchSetting");
    EXPECT_THROW(fields.Fill(*project), InternalError);
    EXPECT_FALSE(Program().IsLoading) << "the failed fill leaves the flag as it was";
}

TEST_F(BindingTest, OneResetClearsEveryPieceOfTheShellsState) {
    RecordingHelpRouter help;
    ShellContext& shell = Shell();
    // Each piece is first given a value that differs from its state after a reset, so one that
    // ResetShell() forgets shows up below.
    AppTitle = QStringLiteral("Kelvra V9");
    CurrentProject = project.get();
    shell.OwnedProject = TProject::make(nullptr, true);
    CreatePasteCtrl();
    Application().Terminated = true;
    Params().Mode = "FI";
    ProgramArguments().push_back("FI");
    shell.BatchRun.code = 3;
    SetHelpRouter(&help);
    SetSystemFormatSettings([] { return FormatSettings{}; });
    shell.PageFactory = [](int, QWidget*) { return nullptr; };
    // Emptied on purpose: for this member the reset must put a default step back, while the format
    // source and page factory end up empty.
    shell.ConstructionAreas = nullptr;

    ResetShell();

    EXPECT_TRUE(AppTitle.isEmpty());
    EXPECT_EQ(CurrentProject, nullptr);
    EXPECT_EQ(shell.OwnedProject, nullptr);
    EXPECT_EQ(PasteCtrl, nullptr);
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_FALSE(Application().Terminated);
    EXPECT_TRUE(Params().Mode.empty());
    EXPECT_TRUE(ProgramArguments().empty());
    EXPECT_EQ(shell.BatchRun.code, 0);
    // The router is a local of this test, so the shell must no longer refer to it when the test
    // ends.
    EXPECT_NE(&Help(), &help);
    EXPECT_FALSE(shell.FormatSource);
    EXPECT_FALSE(shell.PageFactory);
    EXPECT_TRUE(shell.ConstructionAreas) << "the program's own step is back";
}
