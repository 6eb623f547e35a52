#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace rot::ui {

enum class MessageKind { Information, Warning, Error };
// The icon of a Yes / No question.
enum class QuestionIcon { Question, Warning };

struct FileDialogRequest {
    QString title;
    QString filter;           // "Description (*.ext)|*.EXT|..." pairs, as the screens state them
    QString defaultExtension; // appended when the typed name has none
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

    static DialogService &current();
    // Installs a replacement; returns the previous one so it can be put back.
    static std::unique_ptr<DialogService> install(std::unique_ptr<DialogService> service);
};

// Standard Qt message boxes and file dialogs.
class WidgetDialogService : public DialogService {
public:
    void message(MessageKind kind, const QString &text, const QString &title = {}) override;
    bool confirm(const QString &text, const QString &title = {}, QuestionIcon icon = QuestionIcon::Question) override;
    QString saveFileName(const FileDialogRequest &request) override;
    QString openFileName(const FileDialogRequest &request) override;

    // "A (*.a)|*.A|B (*.b)|*.B" as Qt writes filters.
    static QString qtFilter(const QString &filter);
};

} // namespace rot::ui
