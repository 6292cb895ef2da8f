// Requsers' main window: the users of the current language in a grid that groups by any
// column, the selected user's photo, the actions on users and a status bar. Closing it ends
// the program; it is the running instance's receiver of later starts.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TDataSetModel;
class TGroupByBox;
class TGroupingProxyModel;
class TGroupingTreeView;
class TUsersAccess;
namespace ado {
class DataSet;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The grid's columns.
    enum TColumn { colUserName, colAdministrator, colDepartment, colGroup2, colEmail };

    explicit TfrmMain(QWidget* Parent = nullptr);
    ~TfrmMain() override;

    // A later start of the program: restore the window when minimised and bring it to the front.
    void AppMessage();

    // Used by the user editor.
    int NextUserId();
    bool UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource);

    void LoadUsers();
    void ShowRecordCount();
    void ShowUserEditor(int Mode);
    bool UserWithoutRequests(int IdUser);
    bool OtherAdministratorExists();
    bool RemoveUser(int IdUser);

    void act_AgregarExecute();
    void act_ModificarExecute();
    void act_EliminarExecute();
    void act_RefreshExecute();
    void act_CerrarExecute();
    void act_Grupos_LimpiaExecute();
    void act_Grupos_ExpandeExecute();
    void act_Grupos_ContraeExecute();
    void act_IdiomaExecute();
    void act_HistEmailExecute();
    void dxBarPopupGruposPopup();

    TUsersAccess* Users() const { return fUsers; }
    // The dataset the grid shows; none until the users are loaded.
    ado::DataSet* DataSourceUsers() const;
    // The user of the focused row: the dataset, moved to that row; none on a group row, on an
    // empty grid or before the users are loaded.
    ado::DataSet* CurrentUser() const;

    QAction* act_Agregar = nullptr;
    QAction* act_Modificar = nullptr;
    QAction* act_Eliminar = nullptr;
    QAction* act_Refresh = nullptr;
    QAction* act_Cerrar = nullptr;
    QAction* act_Grupos_Limpia = nullptr;
    QAction* act_Grupos_Expande = nullptr;
    QAction* act_Grupos_Contrae = nullptr;
    QAction* act_Idioma = nullptr;
    QAction* act_HistEmail = nullptr;
    QToolBar* ToolButtons = nullptr;
    QToolButton* mnuDesAgrupar = nullptr;
    QMenu* dxBarPopupGrupos = nullptr;
    TGroupByBox* GroupByBox = nullptr;
    TGroupingTreeView* GridViewUsuarios = nullptr;
    TGroupingProxyModel* GridGroups = nullptr;
    TDataSetModel* GridData = nullptr;
    QWidget* AdvPanel1 = nullptr;
    QLabel* cxLabel1 = nullptr;
    QLabel* cxDBImage1 = nullptr;
    QLabel* StatusPanels[3] = {nullptr, nullptr, nullptr};

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Retranslate();
    void CreateActions();
    void CreateGrid(QWidget* Parent);
    void UsersReloaded();
    void CurrentRowChanged(int SourceRow);
    void ShowPhoto();
    // The grid row of the dataset's current row, selected.
    void SelectCurrentRecord();
    bool LocateUser(const QVariant& IdUser);

    TUsersAccess* fUsers = nullptr;
    bool fShown = false;
};

extern TfrmMain* frmMain;
