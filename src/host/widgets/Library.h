#pragma once

#include <QPointer>
#include <array>
#include <QString>
#include <functional>
#include <libpq-fe.h>
#include <memory>

class QApplication;
class QDialog;
class QWidget;

namespace rot {

class TDataModule_Library;
class TF_Erro;
class TF_PesquisaGlobal;

// The library's process-wide objects and the work behind its three exports.
class Library {
public:
    // Builds a new main screen for the bound library.
    using MainScreenFactory = std::function<QDialog *(Library &library)>;

    // At load: the objects are created in their fixed order. hostFolder is
    // where the host's executable lives.
    Library(MainScreenFactory mainScreenFactory, const QString &hostFolder);
    ~Library();
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;

    // The library loaded in this process, if any.
    static Library *instance();

    void DBSync(PGconn *handle);
    void Ex_F_IntegracaoPedidosRoteirizacao(bool modal);
    void LibExit();

    TDataModule_Library &dataModule() const { return *m_dataModule; }
    TF_Erro &errorScreen() const { return *m_erro; }
    QWidget *applicationWindow() const { return m_applicationWindow.get(); }
    // Names of the live process-wide objects, in creation order (for support).
    QStringList liveObjects() const;

private:
    std::unique_ptr<QApplication> m_ownApplication; // only when the host runs none
    MainScreenFactory m_mainScreenFactory;
    // TF_PesquisaGlobal, TF_PesquisaGlobal2, TF_PesquisaGlobal5, TF_PesquisaGlobal5Report.
    std::array<std::unique_ptr<TF_PesquisaGlobal>, 4> m_lookupScreens;
    std::unique_ptr<TF_Erro> m_erro;
    std::unique_ptr<TDataModule_Library> m_dataModule;
    std::unique_ptr<QWidget> m_applicationWindow;
    QPointer<QDialog> m_mainScreen; // the last one opened without waiting
};

} // namespace rot
