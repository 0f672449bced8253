#pragma once
// The Water tab in the main window's data book over the "water" fixture project, opened in
// non-rating mode, with helpers to drive its lists and read what the system holds.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "databook/databook.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "objects/objectstream.h"
#include "platform/toolkit.h"
#include "reportfixtures.h"
#include "common/spinfield.h"
#include "water/wateredit.h"
#include "water/waterpage.h"
#include "water/watersystem.h"
#include "water/watertables.h"
#include "platform/userinterface.h"

namespace zortest {

using namespace zor;

class WaterPageFixture : public zortest::MainWindowTest {
protected:
    WaterPageFixture() {
        fixture = zortest::MakeReportFixture("water");
        const std::vector<float> rainfall = RainfallSeries();
        // The fixture starts the program afresh, seams and all.
        SetUserInterface(&recording.ui);
        Configure();
        project = std::move(fixture.Project);
        project->FileName = Folder() + "PROJECTS/Water House.PRO";
        // Sydney, whose rainfall file holds the fixture's own series.
        MemoryStream rain;
        rain.WriteInt32(static_cast<std::int32_t>(rainfall.size()));
        for (float day : rainfall) rain.WriteSingle(day);
        std::filesystem::create_directories(Program().RainfallDirectory);
        std::ofstream(Program().RainfallDirectory + "RAINFL01.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(rain.Bytes().data()), static_cast<std::streamsize>(rain.Size()));
        project->SetprClimateZone(1);
        CurrentProject = project.get();
        window = std::make_unique<TfrmMain>();
        window->resize(1200, 950);
        window->show();
    }
    ~WaterPageFixture() override {
        window.reset();
        CurrentProject = nullptr;
    }

    TWaterSystem& System() const { return static_cast<TWaterSystem&>(*project->Current()->WaterSystem); }

    // The data book in non-rating mode with the Water tab shown as the user's click shows it.
    void Open() {
        window->CreateDatabook();
        book = window->Databook;
        window->mnuNonRatingModeClick(nullptr);
        ASSERT_TRUE(book->TabShown(dpWater));
        page = dynamic_cast<TfrmWaterMain*>(book->Page(dpWater));
        ASSERT_NE(page, nullptr);
        c = page->frmWaterContent;
        book->pgcDesign->setCurrentIndex(book->TabIndex(dpWater));
        Program().DataChanged = false;
    }
    void Tab(TfrmWaterContent::Tab tab) { c->ShowTab(tab); }
    void Click(QPushButton* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The user picks a type of the host's drop-down list by its name.
    void Choose(const char* name) {
        QComboBox* list = c->frmWater->cmbGroupType;
        const int index = list->findText(QString::fromUtf8(name));
        ASSERT_GE(index, 0) << name;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    std::vector<std::string> Column(TfrmWaterListBase* list, int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r <= list->DataRows(); ++r) cells.push_back(list->Cell(col, r));
        return cells;
    }
    int RowOf(const std::string& type) const {
        const auto types = Column(c->frmWaters, 1);
        const auto it = std::find(types.begin(), types.end(), type);
        return it == types.end() ? -1 : static_cast<int>(it - types.begin()) + 1;
    }
    std::vector<std::uint8_t> Block() const {
        MemoryStream stream;
        System().WriteToStream(stream, true);
        return stream.Bytes();
    }
    int CountOf(int type) const {
        int n = 0;
        for (TBunObject* i : *System().Waters) n += static_cast<TWater*>(i)->waWaterType == type;
        return n;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }
    std::string Label(QLabel* label) const { return label->text().toStdString(); }
    // The user types into a spin field and leaves it for another control.
    void TypeInto(TSpinField* spin, const QString& text, QWidget* leaveTo) {
        ASSERT_TRUE(spin->isEnabled()) << spin->objectName().toStdString();
        QApplication::setActiveWindow(window.get());
        spin->setFocus();
        ASSERT_TRUE(spin->hasFocus()) << spin->objectName().toStdString();
        spin->SetText(QString());
        QTest::keyClicks(spin, text);
        leaveTo->setFocus();
        QApplication::processEvents();
    }

    zortest::ReportFixture fixture;
    std::unique_ptr<TProject> project;
    std::unique_ptr<TfrmMain> window;
    TfrmDatabook* book = nullptr;
    TfrmWaterMain* page = nullptr;
    TfrmWaterContent* c = nullptr;
};

}  // namespace zortest
