#pragma once

#include <QString>
#include <memory>

namespace rot::ui {

enum class MessageKind { Information, Warning, Error };
// The icon of a Yes / No question.
enum class QuestionIcon { Question, Warning };

struct FileDialogRequest {
    QString title;
    QString filter;           // "Description (*.ext)|*.EXT|..." pairs, as the screens state them
    QString defaultExtension; // appended when the typed name has none; empty: the chosen filter's
    QString initialFolder;
};

// Every message box, confirmation and file choice of the library goes through
// here, so that a test can answer them from a script.
class DialogService {
public:
    virtual ~DialogService() = default;

    // Title empty: the caption of the screen the message shows over, else the application's name.
    virtual void message(MessageKind kind, const QString &text, const QString &title = {}) = 0; // one OK button
    // Yes / No, titled as a message.
    virtual bool confirm(const QString &text, const QString &title = {}, QuestionIcon icon = QuestionIcon::Question) = 0;
    virtual QString saveFileName(const FileDialogRequest &request) = 0; // empty when cancelled
    virtual QString openFileName(const FileDialogRequest &request) = 0;

    // The installed service: the plug-in installs the widget one, the command line its
    // console, tests a script. Using it before any is installed is a programming error.
    static DialogService &current();
    static bool isInstalled();
    // Installs a replacement; returns the previous one so it can be put back.
    static std::unique_ptr<DialogService> install(std::unique_ptr<DialogService> service);
};

} // namespace rot::ui
