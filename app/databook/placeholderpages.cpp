#include "databook/placeholderpages.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/look.h"
#include "databook/pagebase.h"

namespace zor {

namespace {

// The topic as a heading over the note that its page is not available.
void fillPlaceholder(QWidget* parent, const QString& topic) {
    // The layout installs itself on the parent, which must not have one yet: Qt refuses a second
    // layout on the same widget.
    auto* column = new QVBoxLayout(parent);
    auto* heading = new QLabel(topic, parent);
    heading->setObjectName(QStringLiteral("lblTopic"));
    heading->setFont(ProgramFont(16, true));
    auto* note = new QLabel(QStringLiteral("This page is not available in this version of the program."), parent);
    note->setObjectName(QStringLiteral("lblNote"));
    column->addWidget(heading);
    column->addWidget(note);
    // The stretch takes the spare height, which keeps the heading and the note together at the
    // top.
    column->addStretch(1);
}

// Each set of interfaces makes PlaceholderPage a different type, so this base outside the template
// gives PlaceholderTopic one type to test for.
class PlaceholderBase {
public:
    virtual ~PlaceholderBase() = default;
    QString Topic;
};

template <class... Interfaces>
class PlaceholderPage : public TfrmEditorPage, public Interfaces..., public PlaceholderBase {
public:
    PlaceholderPage(QWidget* sheet, const QString& topic) : TfrmEditorPage(sheet) {
        Topic = topic;
        // The spaces are taken out of a copy, so the heading keeps them: "Thermostat settings"
        // gives the object name "frmThermostatsettingsMain".
        setObjectName(QStringLiteral("frm") + QString(topic).remove(QLatin1Char(' ')) + QStringLiteral("Main"));
        fillPlaceholder(client(), topic);
    }
    void load() override {}
    void SaveOnExit() override {}
};

// Until its real page exists the project page offers no module check box, so every module
// counts as not chosen.
class ProjectPlaceholder : public PlaceholderPage<ProjectPage> {
public:
    using PlaceholderPage::PlaceholderPage;
    void ShowTemperatureFile(const std::string&) override {}
    void RefreshTemperatureFile() override {}
    void NewDesignVariation() override {}
    void EnableModuleChoices(bool) override {}
    bool LightingChosen() const override { return false; }
    bool HotwaterChosen() const override { return false; }
    bool WaterChosen() const override { return false; }
    bool EmbodiedChosen() const override { return false; }
    void SetOnLightingClick(ClickHandler) override {}
    void SetOnHotwaterClick(ClickHandler) override {}
    void SetOnWaterClick(ClickHandler) override {}
    void SetOnEmbodiedClick(ClickHandler) override {}
};

class VentilationPlaceholder : public PlaceholderPage<VentilationPage> {
public:
    using PlaceholderPage::PlaceholderPage;
    void rotateVentilationAzimuth(int) override {}
    void setVentilationAzimuth(int) override {}
    void setVentilation(TVentilation*) override {}
};

EditorPage* plain(QWidget* sheet, const char* topic) {
    return new PlaceholderPage<>(sheet, QString::fromUtf8(topic));
}

}  // namespace

EditorPage* MakeProjectPlaceholder(QWidget* sheet) { return new ProjectPlaceholder(sheet, QStringLiteral("Project")); }
EditorPage* MakeConstructionsPlaceholder(QWidget* sheet) { return plain(sheet, "Constructions"); }
EditorPage* MakeZonesPlaceholder(QWidget* sheet) { return plain(sheet, "Zones"); }
EditorPage* MakeShadingPlaceholder(QWidget* sheet) { return plain(sheet, "Shading"); }
EditorPage* MakeElementsPlaceholder(QWidget* sheet) { return plain(sheet, "Elements"); }
EditorPage* MakeVentilationPlaceholder(QWidget* sheet) {
    return new VentilationPlaceholder(sheet, QStringLiteral("Ventilation"));
}
EditorPage* MakeThermostatPlaceholder(QWidget* sheet) { return plain(sheet, "Thermostat settings"); }
EditorPage* MakeOccupantsPlaceholder(QWidget* sheet) { return plain(sheet, "Occupants"); }
EditorPage* MakeLightingPlaceholder(QWidget* sheet) { return plain(sheet, "Lighting"); }
EditorPage* MakeHotwaterPlaceholder(QWidget* sheet) { return plain(sheet, "Hotwater"); }
EditorPage* MakeWaterPlaceholder(QWidget* sheet) { return plain(sheet, "Water"); }
// The topic is longer than the tab's caption, which is "Embodied"; the heading and the object name
// follow the topic.
EditorPage* MakeEmbodiedPlaceholder(QWidget* sheet) { return plain(sheet, "Embodied CO2"); }

void AddUnavailableNote(QWidget* sheet, const QString& topic) {
    auto* note = new QWidget(sheet);
    note->setObjectName(QStringLiteral("pnlUnavailable"));
    fillPlaceholder(note, topic);
    // The sheet owns the note either way, but only a sheet with a layout places and sizes it.
    if (sheet->layout()) sheet->layout()->addWidget(note);
}

QString PlaceholderTopic(const EditorPage* page) {
    // EditorPage and PlaceholderBase are unrelated, so only a dynamic_cast can cross from one to
    // the other. It yields null for a null page too, which then gives an empty topic.
    const auto* placeholder = dynamic_cast<const PlaceholderBase*>(page);
    return placeholder ? placeholder->Topic : QString();
}

}  // namespace zor
