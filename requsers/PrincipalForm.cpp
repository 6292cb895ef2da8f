#include "PrincipalForm.h"

#include "InicializaAplicacion.h"
#include "ScopeGuard.h"
#include "SingleInstance.h"
#include "TDataSetModel.h"
#include "TGroupByBox.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "TUsersAccess.h"
#include "UsersAccessFactory.h"
#include "modDatos.h"
#include "modHistEmail.h"
#include "modMovUsers.h"
#include "modPublicDialogs.h"
#include "modPublicGridView.h"
#include "modPublicStyle.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

TfrmMain* frmMain = nullptr;

namespace {

QIcon EditImage(int Index)
{
    return frmPublicStyle ? frmPublicStyle->EditImages.Icon(Index) : QIcon();
}

}  // namespace

TfrmMain::TfrmMain(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(QStringLiteral("frmMain"));
    FormCreate();
    // The reaction to later starts only once the window is whole: a start held during the
    // login reaches it at once, and it must not show a window still being built. The message
    // is taken from the event loop, as a window message would be.
    if (kx::SingleInstance* Instance = RequsersInstance())
        Instance->SetMessageHandler([this] {
            QMetaObject::invokeMethod(this, [this] { GuardedCall([this] { AppMessage(); }); }, Qt::QueuedConnection);
        });
}

TfrmMain::~TfrmMain()
{
    if (kx::SingleInstance* Instance = RequsersInstance())
        Instance->SetMessageHandler({});
    GuardedCall([this] { FormDestroy(); });
}

void TfrmMain::CreateActions()
{
    auto Make = [this](QAction*& Action, const char* Name, int Picture, void (TfrmMain::*Handler)()) {
        Action = new QAction(this);
        Action->setObjectName(QString::fromLatin1(Name));
        if (Picture >= 0)
            Action->setIcon(EditImage(Picture));
        connect(Action, &QAction::triggered, this, [this, Handler] { GuardedCall([this, Handler] { (this->*Handler)(); }); });
    };
    using S = TfrmPublicStyle;
    Make(act_Agregar, "act_Agregar", S::imgAgregar, &TfrmMain::act_AgregarExecute);
    Make(act_Modificar, "act_Modificar", S::imgModificar, &TfrmMain::act_ModificarExecute);
    Make(act_Eliminar, "act_Eliminar", S::imgEliminar, &TfrmMain::act_EliminarExecute);
    Make(act_Refresh, "act_Refresh", S::imgRefresh, &TfrmMain::act_RefreshExecute);
    Make(act_Cerrar, "act_Cerrar", S::imgCerrar, &TfrmMain::act_CerrarExecute);
    Make(act_Grupos_Limpia, "act_Grupos_Limpia", S::imgGrupos, &TfrmMain::act_Grupos_LimpiaExecute);
    Make(act_Grupos_Expande, "act_Grupos_Expande", S::imgGruposExpande, &TfrmMain::act_Grupos_ExpandeExecute);
    Make(act_Grupos_Contrae, "act_Grupos_Contrae", S::imgGruposContrae, &TfrmMain::act_Grupos_ContraeExecute);
    Make(act_Idioma, "act_Idioma", -1, &TfrmMain::act_IdiomaExecute);
    Make(act_HistEmail, "act_HistEmail", S::imgHistEmail, &TfrmMain::act_HistEmailExecute);
    act_Grupos_Expande->setEnabled(false);
    act_Grupos_Contrae->setEnabled(false);

    dxBarPopupGrupos = new QMenu(this);
    dxBarPopupGrupos->setObjectName(QStringLiteral("dxBarPopupGrupos"));
    dxBarPopupGrupos->addActions({act_Grupos_Limpia, act_Grupos_Expande, act_Grupos_Contrae});
    connect(dxBarPopupGrupos, &QMenu::aboutToShow, this, [this] { GuardedCall([this] { dxBarPopupGruposPopup(); }); });

    ToolButtons = new QToolBar(this);
    ToolButtons->setObjectName(QStringLiteral("ToolButtons"));
    ToolButtons->setMovable(false);
    ToolButtons->setFloatable(false);
    ToolButtons->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolButtons->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, ToolButtons);
    auto Add = [this](QAction* Action, Qt::ToolButtonStyle Style) {
        ToolButtons->addSeparator();
        ToolButtons->addAction(Action);
        if (auto* Button = qobject_cast<QToolButton*>(ToolButtons->widgetForAction(Action)))
            Button->setToolButtonStyle(Style);
    };
    Add(act_Agregar, Qt::ToolButtonTextBesideIcon);
    Add(act_Modificar, Qt::ToolButtonTextBesideIcon);
    Add(act_Eliminar, Qt::ToolButtonTextBesideIcon);
    Add(act_HistEmail, Qt::ToolButtonTextBesideIcon);
    ToolButtons->addSeparator();
    mnuDesAgrupar = new QToolButton(ToolButtons);
    mnuDesAgrupar->setObjectName(QStringLiteral("mnuDesAgrupar"));
    mnuDesAgrupar->setIcon(EditImage(S::imgGrupos));
    mnuDesAgrupar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mnuDesAgrupar->setPopupMode(QToolButton::MenuButtonPopup);
    mnuDesAgrupar->setMenu(dxBarPopupGrupos);
    connect(mnuDesAgrupar, &QToolButton::clicked, this, [this] { GuardedCall([this] { act_Grupos_LimpiaExecute(); }); });
    ToolButtons->addWidget(mnuDesAgrupar);
    // Refrescar and Idioma in the bar's standard style: the picture where there is one, else the caption.
    Add(act_Refresh, Qt::ToolButtonIconOnly);
    Add(act_Idioma, Qt::ToolButtonTextOnly);
    Add(act_Cerrar, Qt::ToolButtonTextBesideIcon);
}

void TfrmMain::CreateGrid(QWidget* Parent)
{
    GridData = new TDataSetModel(this);
    const Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
    GridData->SetColumns({
        {QStringLiteral("UserName"), QString(), Left, Qt::AlignCenter, {}},
        {QStringLiteral("Administrator"), QString(), Qt::AlignCenter, Left, &TBooleanSiNoDelegate::Text},
        {QStringLiteral("Department"), QString(), Left, Qt::AlignCenter, {}},
        {QStringLiteral("Group2"), QString(), Left, Qt::AlignCenter, {}},
        {QStringLiteral("Email"), QString(), Left, Qt::AlignCenter, {}},
    });
    GridGroups = new TGroupingProxyModel(this);
    GridGroups->SetCompare(CompareDataSetValues);
    GridGroups->setSourceModel(GridData);
    GridGroups->sort(colUserName, Qt::AscendingOrder);

    GroupByBox = new TGroupByBox(Parent);
    GroupByBox->setObjectName(QStringLiteral("GroupByBox"));
    GroupByBox->SetModel(GridGroups);
    GridViewUsuarios = new TGroupingTreeView(Parent);
    GridViewUsuarios->setObjectName(QStringLiteral("GridViewUsuarios"));
    GridViewUsuarios->SetGroupingModel(GridGroups);
    const int Widths[] = {190, 74, 150, 150, 150};
    for (int C = 0; C < 5; ++C)
        GridViewUsuarios->setColumnWidth(C, Widths[C]);
    connect(GridViewUsuarios, &TGroupingTreeView::currentSourceRowChanged, this,
            [this](int Row) { GuardedCall([this, Row] { CurrentRowChanged(Row); }); });
}

void TfrmMain::FormCreate()
{
    // The reaction to later starts is installed by the constructor once the window is whole.
    setWindowTitle(RequsersTitle());

    CreateActions();
    auto* Central = new QWidget(this);
    auto* Row = new QHBoxLayout(Central);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(0);
    auto* GridColumn = new QVBoxLayout;
    GridColumn->setSpacing(0);
    CreateGrid(Central);
    GridColumn->addWidget(GroupByBox);
    GridColumn->addWidget(GridViewUsuarios, 1);
    Row->addLayout(GridColumn, 1);

    AdvPanel1 = new QFrame(Central);
    AdvPanel1->setObjectName(QStringLiteral("AdvPanel1"));
    AdvPanel1->setFixedWidth(162);
    if (frmPublicStyle)
        frmPublicStyle->PanelStyler_Office(AdvPanel1);
    auto* Photo = new QVBoxLayout(AdvPanel1);
    Photo->setContentsMargins(0, 0, 0, 0);
    Photo->setSpacing(2);
    cxLabel1 = new QLabel(AdvPanel1);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setAlignment(Qt::AlignCenter);
    cxLabel1->setFrameShape(QFrame::Panel);
    cxLabel1->setFrameShadow(QFrame::Sunken);
    cxDBImage1 = new QLabel(AdvPanel1);
    cxDBImage1->setObjectName(QStringLiteral("cxDBImage1"));
    cxDBImage1->setFixedSize(162, 227);
    cxDBImage1->setAlignment(Qt::AlignCenter);
    cxDBImage1->setFocusPolicy(Qt::NoFocus);
    cxDBImage1->setContextMenuPolicy(Qt::NoContextMenu);
    Photo->addWidget(cxLabel1);
    Photo->addWidget(cxDBImage1);
    Photo->addStretch(1);
    Row->addWidget(AdvPanel1);
    setCentralWidget(Central);

    const int Widths[] = {120, 120, 350};
    const int Minimum[] = {100, 50, 0};
    for (int P = 0; P < 3; ++P) {
        StatusPanels[P] = new QLabel(this);
        StatusPanels[P]->setObjectName(QStringLiteral("StatusPanel%1").arg(P));
        StatusPanels[P]->setMinimumWidth(Minimum[P]);
        if (P != 1)
            StatusPanels[P]->setFixedWidth(Widths[P]);
        statusBar()->addWidget(StatusPanels[P], P == 1 ? 1 : 0);
    }
    statusBar()->setSizeGripEnabled(true);

    Retranslate();
    resize(728, 328);
    setMinimumSize(480, 300);  // with the frame, never below 480 x 330
    if (const QScreen* Screen = QApplication::primaryScreen()) {
        QRect R(QPoint(0, 0), size());
        R.moveCenter(Screen->availableGeometry().center());
        move(R.topLeft());
    }

    // The access object of the mode, then the users; an error is shown and the window opens.
    try {
        fUsers = CreateUsersAccess(cfgGenKX9.RequestsAccessMode, this);
        if (fUsers)
            connect(fUsers, &TUsersAccess::UsersReloaded, this, &TfrmMain::UsersReloaded);
        if (fUsers && fUsers->Open()) {
            GridViewUsuarios->setCurrentIndex(GridGroups->index(0, 0));
            ShowRecordCount();
        }
    } catch (const std::exception& E) {
        ShowMessageDialog(this, UserErrorMessage(E), 1);
    } catch (...) {
        ShowUnknownException();
    }
}

void TfrmMain::Retranslate()
{
    act_Agregar->setText(tr("Agregar"));
    act_Modificar->setText(tr("Modificar"));
    act_Eliminar->setText(tr("Eliminar"));
    act_Refresh->setText(tr("Refrescar"));
    act_Cerrar->setText(tr("Cerrar"));
    act_Grupos_Limpia->setText(tr("Limpiar Grupos"));
    act_Grupos_Limpia->setToolTip(tr("Quita los grupos de la malla de datos"));
    act_Grupos_Expande->setText(tr("Expandir grupos"));
    act_Grupos_Expande->setToolTip(tr("Expandir todos los grupos"));
    act_Grupos_Contrae->setText(tr("Contraer grupos"));
    act_Grupos_Contrae->setToolTip(tr("Contraer todos los grupos"));
    act_Idioma->setText(tr("Idioma"));
    act_HistEmail->setText(tr("Hist. de correos"));
    act_HistEmail->setToolTip(tr("Historial de correos electrónicos"));
    mnuDesAgrupar->setText(tr("Grupos"));
    mnuDesAgrupar->setToolTip(tr("Grupos"));
    ToolButtons->setWindowTitle(tr("ToolButtons"));
    cxLabel1->setText(tr("Fotografía"));
    // The headers are the display labels of the fields.
    QList<TDataSetColumn> Columns = GridData->Columns();
    const QString Captions[] = {tr("Nombre"), tr("Administrador"), tr("Grupo 1"), tr("Grupo 2"), tr("Correo electrónico")};
    for (int C = 0; C < Columns.size(); ++C)
        Columns[C].Caption = Captions[C];
    ado::DataSet* Shown = GridData->DataSet();
    GridData->SetColumns(Columns);
    GridData->SetDataSet(Shown);
    // The Yes/No column is narrow: at least as wide as its caption, in every language.
    GridViewUsuarios->setColumnWidth(colAdministrator,
                                     qMax(74, GridViewUsuarios->header()->sectionSizeHint(colAdministrator)));
    GroupByBox->SetEmptyText(tr("Arrastre el encabezado de una columna aquí para agrupar por esa columna"));
    // A switch of language while the window is open: the count in its new words.
    if (fUsers)
        ShowRecordCount();
}

void TfrmMain::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange && act_Agregar)
        Retranslate();
    QMainWindow::changeEvent(Event);
}

void TfrmMain::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (!fShown) {
        fShown = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    StatusPanels[1]->setText(cfgGenKX9.Usuario.UserName);
    StatusPanels[2]->setText(cfgGenKX9.ArchivoSol);
}

void TfrmMain::FormDestroy()
{
    GridData->SetDataSet(nullptr);
    if (fUsers)
        fUsers->Close();
}

void TfrmMain::AppMessage()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

ado::DataSet* TfrmMain::DataSourceUsers() const { return fUsers ? fUsers->DataSourceUsers() : nullptr; }

ado::DataSet* TfrmMain::CurrentUser() const
{
    ado::DataSet* Ds = DataSourceUsers();
    const int Row = GridViewUsuarios->CurrentSourceRow();
    if (!Ds || !Ds->active() || Ds->isEmpty() || Row < 0 || Row >= Ds->recordCount())
        return nullptr;
    // The cursor follows the focus; a reload or a regrouping may have moved one without the other.
    MoveToRecord(*Ds, Row);
    return Ds->recNo() == Row ? Ds : nullptr;
}

int TfrmMain::NextUserId() { return fUsers->NextUserId(); }

bool TfrmMain::UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource)
{
    return fUsers->UsersOfLanguage(Code, DataSource);
}

void TfrmMain::UsersReloaded()
{
    GridData->SetDataSet(DataSourceUsers());
    ShowPhoto();
}

void TfrmMain::LoadUsers()
{
    if (!fUsers)
        return;
    // The status bar must not count rows the grid no longer shows.
    kx::ScopeGuard ShowWhatFailed([this] {
        ShowPhoto();
        ShowRecordCount();
    });
    fUsers->LoadUsers();
    ShowWhatFailed.dismiss();
    GridViewUsuarios->setCurrentIndex(GridGroups->index(0, 0));
    ShowPhoto();
    ShowRecordCount();
}

void TfrmMain::ShowRecordCount()
{
    const ado::DataSet* Ds = DataSourceUsers();
    if (!Ds || !Ds->active()) {
        StatusPanels[0]->clear();  // nothing is loaded
        return;
    }
    if (Ds->state() != ado::DataSetState::Browse)
        return;
    StatusPanels[0]->setText(QStringLiteral(" ") + tr("Total") + QStringLiteral(" ") + QString::number(Ds->recordCount()) +
                             QStringLiteral(" ") + tr("Registros"));
}

void TfrmMain::CurrentRowChanged(int SourceRow)
{
    if (ado::DataSet* Ds = DataSourceUsers())
        MoveToRecord(*Ds, SourceRow);
    ShowPhoto();
}

void TfrmMain::ShowPhoto()
{
    QPixmap Picture;
    const ado::DataSet* Ds = CurrentUser();
    if (Ds && Ds->fieldIndex(QStringLiteral("Photo")) >= 0) {
        const QByteArray Jpeg = Ds->value(QStringLiteral("Photo")).toByteArray();
        if (!Jpeg.isEmpty() && Picture.loadFromData(Jpeg))
            // Fitted to the view with its proportions kept: a landscape photo is not squeezed.
            Picture = Picture.scaled(cxDBImage1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    cxDBImage1->setPixmap(Picture);
}

void TfrmMain::SelectCurrentRecord()
{
    const ado::DataSet* Ds = DataSourceUsers();
    if (Ds && Ds->active() && Ds->recNo() >= 0)
        GridViewUsuarios->SelectSourceRow(Ds->recNo());
}

bool TfrmMain::LocateUser(const QVariant& IdUser)
{
    ado::DataSet* Ds = DataSourceUsers();
    if (!Ds || !Ds->active() || IdUser.isNull() || Ds->state() != ado::DataSetState::Browse)
        return false;
    if (!Ds->locate(QStringLiteral("Id_User"), IdUser))
        return false;
    SelectCurrentRecord();
    return true;
}

void TfrmMain::ShowUserEditor(int Mode)
{
    ado::DataSet* Ds = DataSourceUsers();
    if (!Ds || !Ds->active())
        return;
    const ado::DataSet* Current = CurrentUser();
    if (Mode == 2 && !Current)
        return;
    // A new user needs the next id: when the service or the database cannot give it now, the
    // editor does not open only to fail at Aceptar (the error goes to the error dialog).
    if (Mode == 1)
        NextUserId();
    QVariant Remembered = Current ? Current->value(QStringLiteral("Id_User")) : QVariant();
    {
        auto Editor = std::make_unique<TfrmMovUsers>(this, fUsers);
        Editor->SetUsersDataSet(Ds);
        kx::ScopeGuard BackToRemembered([&] { LocateUser(Remembered); });
        Editor->Start(Mode);
        Editor->exec();
        BackToRemembered.dismiss();
        if (!Editor->Cancelled()) {
            ado::DataSet* Edited = Editor->DataSourceUsers();
            if (Mode == 1 && Edited && Edited->active() && !Edited->isEmpty())
                Remembered = Edited->value(QStringLiteral("Id_User"));
            Editor.reset();
            act_RefreshExecute();
        }
    }
    LocateUser(Remembered);
}

bool TfrmMain::UserWithoutRequests(int IdUser) { return fUsers->UserWithoutRequests(IdUser); }

bool TfrmMain::OtherAdministratorExists() { return fUsers->OtherAdministratorExists(); }

bool TfrmMain::RemoveUser(int IdUser) { return fUsers->RemoveUser(IdUser); }

void TfrmMain::act_AgregarExecute()
{
    // After a failed load there is no row to add to: load again (a failure is shown).
    const ado::DataSet* Ds = DataSourceUsers();
    if (!Ds || !Ds->active())
        LoadUsers();
    ShowUserEditor(1);
}

void TfrmMain::act_ModificarExecute()
{
    if (CurrentUser())
        ShowUserEditor(2);
}

void TfrmMain::act_EliminarExecute()
{
    ado::DataSet* Ds = CurrentUser();
    if (!Ds)
        return;
    const int IdUser = int(Ds->asInteger(QStringLiteral("Id_User")));
    const QString Name = Ds->value(QStringLiteral("UserName")).toString();
    if (!UserWithoutRequests(IdUser)) {
        ShowMessageDialog(this, tr("No se puede eliminar el usuario seleccionado porque está presente en alguna solicitud."), 0);
        return;
    }
    if (Ds->asBoolean(QStringLiteral("Administrator")) && !OtherAdministratorExists()) {
        ShowMessageDialog(this, tr("Debe existir al menos un administrador..."), 0);
        return;
    }
    if (ShowTaskDialog(this, QString(), tr("¿Eliminar el usuario?"),
                       tr("Será eliminado el usuario %1 de la base de datos.").arg(Name), 3, cbYes | cbNo, {}, 2) != idYes)
        return;
    if (RemoveUser(IdUser))
        LoadUsers();
}

void TfrmMain::act_RefreshExecute() { LoadUsers(); }

void TfrmMain::act_CerrarExecute() { close(); }

void TfrmMain::act_Grupos_LimpiaExecute() { ClearGrouping(GridViewUsuarios); }

void TfrmMain::act_Grupos_ExpandeExecute() { ExpandAllGroups(GridViewUsuarios); }

void TfrmMain::act_Grupos_ContraeExecute() { CollapseAllGroups(GridViewUsuarios); }

void TfrmMain::act_IdiomaExecute()
{
    ShowMessageDialog(this,
                      tr("Para realizar el cambio de idioma de los programas del KX: \r\n\r\n"
                         "1. Abra el \"Centro de soporte\".\r\n"
                         "2. Seleccione la pestaña \"Acerca del sistema\".\r\n"
                         "3. De clic en el botón \"Cambiar idioma\" y seleccione el idioma deseado."),
                      2);
}

void TfrmMain::act_HistEmailExecute()
{
    const ado::DataSet* Ds = CurrentUser();
    const bool Row = Ds != nullptr;
    TfrmHistEmail Dialog(this);
    Dialog.fIdUser = Row ? int(Ds->asInteger(QStringLiteral("Id_User"))) : 0;
    Dialog.SetUserName(Row ? Ds->value(QStringLiteral("UserName")).toString() : QString());
    Dialog.SetAccess(fUsers);
    Dialog.exec();
}

void TfrmMain::dxBarPopupGruposPopup()
{
    const bool Grouped = !GridGroups->GroupColumns().isEmpty();
    act_Grupos_Expande->setEnabled(Grouped);
    act_Grupos_Contrae->setEnabled(Grouped);
}
