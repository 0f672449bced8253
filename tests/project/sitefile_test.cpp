// The details files of the project page: the site-details file written with its keys in order and
// read back, and the client and assessor files.
#include <QTest>
#include <filesystem>
#include <fstream>

#include "golden.h"
#include "pagefixture.h"

using namespace zor;

namespace {

using zortest::ProjectPageTest;

using zortest::Golden;

}  // namespace

// The project's values reach the file through the page: Open shows them, the save button writes
// what the page holds, and the text is compared whole with the golden copy, so a change in key
// order fails too. The same file is then loaded over a different site, and Apply carries the
// loaded values into the project.
TEST_F(ProjectPageTest, TheSiteFileHoldsTheSiteInItsKeyOrderAndReadsBack) {
    project->prClientSiteAddress = "1 Collins St";
    project->prClientPostcode = 3000;
    project->SetprClientState("VIC");
    project->SetprClimateZone(21);
    project->SetprTerrain(ttSuburban);
    project->SetprGroundReflectance(0.25f);
    project->prCouncil = "City of Melbourne";
    Open();
    const std::string file = Folder() + "site.ini";
    // The chooser's answer has to be in place before the click, because the click itself asks for
    // the file name.
    files.answers = {file};
    QTest::mouseClick(c->btnSiteSave, Qt::LeftButton);
    // The size is asserted, not just expected, because the next lines index the first request.
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].Title, "Save Site Details As: ");
    EXPECT_EQ(files.requests[0].Filter, "Site details (*.ini)|*.INI|All files (*.*)|*.*");
    EXPECT_EQ(files.requests[0].DefaultExt, "ini");
    const std::string text = zortest::ReadText(file);
    EXPECT_EQ(text, Golden("site.ini", text));
    EXPECT_TRUE(recording.ui.messages.empty());

    // Into a project with another site: the file's site, with state and zone from the postcode.
    project->prClientSiteAddress = "Somewhere";
    // Each value set here differs from the file's, so none of the checks after the load can pass
    // on a value left over from before.
    project->prClientPostcode = 800;
    project->SetprClientState("NT");
    project->SetprClimateZone(1);
    project->SetprTerrain(ttExposed);
    project->SetprGroundReflectance(0.5f);
    project->prCouncil = "";
    page->load();
    // Set to true first, so that the check after the load shows the load itself clearing it.
    first->dvCheckedOK = true;
    files.answers = {file};
    QTest::mouseClick(c->btnSiteLoad, Qt::LeftButton);
    // The save's request is still in the list, so the load's is taken from the back.
    EXPECT_EQ(files.requests.back().Title, "Open file: ");
    EXPECT_EQ(c->txtprClientSiteAddress->text(), QStringLiteral("1 Collins St"));
    EXPECT_EQ(c->txtprClientPostcode->text(), QStringLiteral("3000"));
    EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("VIC"));
    EXPECT_EQ(c->cboprClimateZone->currentText(), QStringLiteral("21"));
    EXPECT_EQ(c->cboTerrain->currentText(), QStringLiteral("Suburban"));
    // The project began with 0.25, but the box shows one decimal, so the value comes back as 0.3.
    // Apply then stores 0.3, not 0.25.
    EXPECT_EQ(c->spinprGroundReflectance->Text(), QStringLiteral("0.3"));
    EXPECT_EQ(c->txtprCouncil->text(), QStringLiteral("City of Melbourne"));
    EXPECT_TRUE(c->Dirty);
    EXPECT_FALSE(first->dvCheckedOK);
    ASSERT_NE(c->SiteConfig, nullptr);
    QTest::mouseClick(c->btnApply, Qt::LeftButton);
    EXPECT_EQ(project->prClientPostcode, 3000);
    EXPECT_EQ(project->prClimateZone, 21);
    EXPECT_EQ(project->prTerrain, ttSuburban);
    EXPECT_FLOAT_EQ(project->prGroundReflectance, 0.3f);
}

// Runs several loads on one open page, so each case starts from what the one before left in the
// controls. Exposure is matched by its long description in either case of letters; the bare word
// Suburban selects nothing, and even clears the Protected of the case before. Reflectance text
// that is no number still leaves 0.1 in the box.
TEST_F(ProjectPageTest, ASiteFileIsReadWhateverItsExposureOrReflectanceHolds) {
    Open();
    // Starts away from 0.1, so the first case's 0.1 must come from its file.
    c->spinprGroundReflectance->SetValue(0.6);
    const struct {
        const char* exposure;
        const char* reflectance;
        const char* terrain;
        const char* shown;
    } cases[] = {
        {"suburban - low-rise built-up areas in the suburbs of towns and cities", "0.1", "Suburban", "0.1"},
        {"PROTECTED - HIGH-DENSITY INNER CITY OR CBD, WITH TALL BUILDING", "", "Protected", "0.1"},
        {"Suburban", "not a number", "", "0.1"},
        {"", "0.7", "", "0.7"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.exposure);
        // The file has no address key, and the address box is expected to be empty after the load.
        const std::string file = folder.file("in.ini", std::string("[SiteDetails]\nState=QLD\nPostcode=4000\n") +
                                                           "Exposure=" + k.exposure + "\nGroundReflectance=" +
                                                           k.reflectance + "\nCouncil=Brisbane\n");
        files.answers = {file};
        // Each load asks about the postcode again; without clearing, the check for exactly one
        // caption would fail from the second case on.
        recording.ui.messages.clear();
        QTest::mouseClick(c->btnSiteLoad, Qt::LeftButton);
        EXPECT_EQ(c->cboTerrain->currentText(), QString::fromLatin1(k.terrain));
        EXPECT_EQ(c->spinprGroundReflectance->Text(), QString::fromLatin1(k.shown));
        EXPECT_EQ(c->txtprCouncil->text(), QStringLiteral("Brisbane")) << "the load goes on";
        EXPECT_EQ(c->txtprClientSiteAddress->text(), QString());
        // Three zones: the derivation asks; the file's state is selected.
        EXPECT_EQ(Captions(), std::vector<std::string>{"Postcode Message"});
        EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("QLD"));
        EXPECT_EQ(c->cboprClimateZone->count(), 3);
    }

    // A state the postcode does not give is added to the list.
    files.answers = {folder.file("other.ini", "[SiteDetails]\nState=NSW\nPostcode=0800\n")};
    QTest::mouseClick(c->btnSiteLoad, Qt::LeftButton);
    // Postcode 0800 gives NT alone, so the file's NSW is appended after it and then selected.
    EXPECT_EQ(Entries(c->cboprClientState), (std::vector<std::string>{"NT", "NSW"}));
    EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("NSW"));
    // The zone still follows the postcode, although the selected state is NSW.
    EXPECT_EQ(c->cboprClimateZone->currentText(), QStringLiteral("1"));
}

// The save writes to a neighbouring name ending in .saving~ before the real file is touched.
// Blocking that name makes the save fail early, which must leave the old text whole and raise one
// error message.
TEST_F(ProjectPageTest, ASiteFileThatCannotBeWrittenLeavesTheOldOne) {
    project->prClientPostcode = 3000;
    project->SetprClimateZone(21);
    Open();
    const std::string file = folder.file("site.ini", "[SiteDetails]\nCouncil=old\n");
    // Where the new file would be written first stands a folder that cannot be replaced.
    folder.file("site.ini.saving~/blocker", "x");
    files.answers = {file};
    QTest::mouseClick(c->btnSiteSave, Qt::LeftButton);
    EXPECT_EQ(zortest::ReadText(file), "[SiteDetails]\nCouncil=old\n");
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);

    // Once it can be written, the old file's keys make way for the page's alone.
    std::filesystem::remove_all(folder.path() + "site.ini.saving~");
    // The failed save has already asked for its file name, so the answer is given again for the
    // second click.
    files.answers = {file};
    QTest::mouseClick(c->btnSiteSave, Qt::LeftButton);
    const std::string text = zortest::ReadText(file);
    EXPECT_NE(text.find("Postcode=3000\n"), std::string::npos) << text;
    // An empty field still writes its key, so the old council name is replaced by nothing instead
    // of surviving.
    EXPECT_NE(text.find("Council=\n"), std::string::npos) << text;
    // A successful save leaves no working file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "site.ini.saving~"));
}

TEST_F(ProjectPageTest, ClientAndAssessorDetailsGoToTheirFilesAndComeBack) {
    project->prClientName = "Jo Client";
    project->prClientPostalAddress = "PO Box 1";
    project->prAssessorName = "Ann Assessor";
    project->prAssessorNumber = "A-17";
    Open();
    const std::string client = Folder() + "client.ini";
    const std::string assessor = Folder() + "assessor.ini";
    // Answers are used in the order of the clicks, client first and assessor second; swapping the
    // clicks would swap the files.
    files.answers = {client, assessor};
    QTest::mouseClick(c->btnClientSave, Qt::LeftButton);
    QTest::mouseClick(c->btnAssessorSave, Qt::LeftButton);
    EXPECT_EQ(files.requests[0].Title, "Save Client Details As: ");
    EXPECT_EQ(files.requests[1].Title, "Save Assessor Details As: ");
    EXPECT_EQ(files.requests[1].Filter, "Assessor details (*.ini)|*.INI|All files (*.*)|*.*");

    // The fields are overtyped after saving, so the old texts can only return from the files.
    Type(c->txtprClientName, QStringLiteral("Changed"));
    Type(c->txtprClientPostalAddress, QStringLiteral("Changed too"));
    Type(c->txtprAssessorNumber, QStringLiteral("B-2"));
    files.answers = {client, assessor};
    QTest::mouseClick(c->btnClientLoad, Qt::LeftButton);
    QTest::mouseClick(c->btnAssessorLoad, Qt::LeftButton);
    EXPECT_EQ(c->txtprClientName->text(), QStringLiteral("Jo Client"));
    EXPECT_EQ(c->txtprClientPostalAddress->text(), QStringLiteral("PO Box 1"));
    EXPECT_EQ(c->txtprAssessorName->text(), QStringLiteral("Ann Assessor"));
    EXPECT_EQ(c->txtprAssessorNumber->text(), QStringLiteral("A-17"));
    EXPECT_NE(c->ClientConfig, nullptr);

    // A cancelled chooser changes nothing.
    files.answers = {""};
    QTest::mouseClick(c->btnClientLoad, Qt::LeftButton);
    EXPECT_EQ(c->txtprClientName->text(), QStringLiteral("Jo Client"));
    // The messages are not cleared anywhere in this test, so this covers both saves and all the
    // loads.
    EXPECT_TRUE(recording.ui.messages.empty());
}
