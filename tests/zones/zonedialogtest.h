#pragma once
// The zone dialogs' widget tests: a project with one current variation to build zones in, the
// messages recorded, the dialogs scripted and the help requests recorded.
#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "common/spinfield.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"
#include "uifixture.h"
#include "zonegeometry.h"

namespace zortest {

class ZoneDialogTest : public UiTest {
protected:
    ZoneDialogTest() { zor::SetHelpRouter(&help); }
    ~ZoneDialogTest() override { zor::SetHelpRouter(nullptr); }

    // The user picks an entry of a drop-down list.
    static void Choose(QComboBox* list, const QString& text) {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // The user types into a field, replacing what it held, and leaves it.
    static void Type(zor::TSpinField* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }

    zor::ScopedRecordingUI recording;
    zor::ScopedScriptedDialogs dialogs;
    zor::RecordingHelpRouter help;
    ZoneGeometry house;
};

}  // namespace zortest
