#pragma once
// File choosers for opening and saving, behind a seam: the program shows Qt's file dialog, tests
// answer from a queue and see what was asked.
#include <deque>
#include <string>
#include <vector>

#include <QStringList>

namespace zor {

struct FileChooserRequest {
    std::string Title;
    // Pairs of description and patterns, all separated by "|": "Project files (*.PRO)|*.PRO|All|*.*";
    // several patterns of one pair are separated by ";".
    std::string Filter;
    std::string InitialDir;
    std::string FileName;    // the proposed name
    std::string DefaultExt;  // added to a chosen name without extension, without its full stop
    // Saving: the caller asks its own question before replacing a file, so the chooser does not
    // ask one too.
    bool CallerAsksBeforeReplacing = false;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // True and the chosen file's path when the user chose one.
    virtual bool ChooseOpen(const FileChooserRequest& request, std::string& fileName) = 0;
    virtual bool ChooseSave(const FileChooserRequest& request, std::string& fileName) = 0;
};

// The installed chooser; Qt's until another is installed.
FileChooser& FileChoosers();
// Installs a chooser (not owned); nullptr restores Qt's.
void SetFileChooser(FileChooser* chooser);

// Shows Qt's file dialog through the dialog runner.
class QtFileChooser : public FileChooser {
public:
    bool ChooseOpen(const FileChooserRequest& request, std::string& fileName) override;
    bool ChooseSave(const FileChooserRequest& request, std::string& fileName) override;
};

// Answers from a queue: an empty answer (or none left) is a cancelled chooser.
class ScriptedFileChooser : public FileChooser {
public:
    bool ChooseOpen(const FileChooserRequest& request, std::string& fileName) override;
    bool ChooseSave(const FileChooserRequest& request, std::string& fileName) override;

    std::vector<FileChooserRequest> requests;
    std::deque<std::string> answers;
};

// Qt's name filters for a filter text. Patterns match either letter case, since stored names
// come from a system whose file names ignore it; "*.*" matches every file.
QStringList QtNameFilters(const std::string& filter);

}  // namespace zor
