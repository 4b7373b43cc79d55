#include "document_fixture.h"

#include "document/templates.h"

#include <QCoreApplication>

using namespace korvane::test;

namespace {

// A folder of templates below the program's folder for the length of a test.
class TemplateFolder
{
public:
    TemplateFolder()
        : m_path(QCoreApplication::applicationDirPath() + "/templates-" +
                 QString::number(QCoreApplication::applicationPid()))
    {
        QDir().mkpath(m_path + "/more");
    }
    ~TemplateFolder() { QDir(m_path).removeRecursively(); }
    [[nodiscard]] QString file(const QString &name) const { return m_path + '/' + name; }

private:
    QString m_path;
};

} // namespace

// No template anywhere below the program's folder: "No templates found!" and nothing loaded.
TEST_F(DocumentTest, LoadTemplateWithoutTemplates)
{
    ASSERT_TRUE(FindTemplates(QCoreApplication::applicationDirPath()).isEmpty());
    window->LoadTemplate();
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text, "No templates found!");
    EXPECT_EQ(recorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(recorder().choices.empty());
}

// Templates in the folder and its subfolders are offered by name; the chosen one loads as an
// untitled timetable and leaves no backup beside it.
TEST_F(DocumentTest, LoadTemplateGivesAnUntitledTimetable)
{
    const TemplateFolder templates;
    writeTimetable(templates.file("Workshop.art"), {{"From workshop", Morning, Morning.addSecs(60)}});
    writeTimetable(templates.file("more/Garage.ART"), {{"From garage", Morning, Morning.addSecs(60)}});
    const QString plan = path("plan.rcd");
    writeTimetable(plan);
    load(plan);

    recorder().choiceAnswers = {1};
    window->LoadTemplate();
    ASSERT_EQ(recorder().choices.size(), 1u);
    EXPECT_EQ(recorder().choices[0].title, "Templates");
    EXPECT_EQ(recorder().choices[0].label, "Select a template");
    EXPECT_EQ(recorder().choices[0].items, (QStringList{"Workshop", "Garage"}));
    EXPECT_EQ(recorder().choices[0].current, 0);
    EXPECT_EQ(captions(), QStringList{"From garage"});
    EXPECT_TRUE(window->CurrentFile().isEmpty());
    EXPECT_FALSE(window->TemplateMode());
    EXPECT_TRUE(QDir(templates.file("")).entryList({"*.BACKUP.*"}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(plan + ".LOCK")); // the previous file is released
}
