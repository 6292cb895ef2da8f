#include "TfrmZudedavoConfig.h"

#include "modDataZudedavo.h"
#include "modPublicDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* SpinEdit(QWidget* Parent, int Min, int Max)
{
    auto* S = new QSpinBox(Parent);
    // values outside the bounds can be typed; saving refuses them with its message
    S->setRange(0, 999);
    S->setProperty("MinValue", Min);
    S->setProperty("MaxValue", Max);
    S->setFixedWidth(56);
    return S;
}

}  // namespace

TfrmZudedavoConfig::TfrmZudedavoConfig(QWidget* Parent)
    : QTabWidget(Parent)
{
    // "Configuración general"
    pageGeneral = new QWidget();
    auto* G = new QVBoxLayout(pageGeneral);
    chbIniciaAuto = new QCheckBox(pageGeneral);
    G->addWidget(chbIniciaAuto);
    grpAvisos_ = new QGroupBox(pageGeneral);
    auto* A = new QGridLayout(grpAvisos_);
    chbSendPopup = new QCheckBox(grpAvisos_);
    chbSendEmail = new QCheckBox(grpAvisos_);
    edEmail = new QLineEdit(grpAvisos_);
    edEmail->setMaxLength(254);
    A->addWidget(chbSendPopup, 0, 0, 1, 2);
    A->addWidget(chbSendEmail, 1, 0);
    A->addWidget(edEmail, 1, 1);
    G->addWidget(grpAvisos_);
    auto TimeRow = [&](QSpinBox*& Spin, int Min, int Max, QLabel*& Before, QLabel*& After) {
        auto* Row = new QHBoxLayout();
        Before = new QLabel(pageGeneral);
        Spin = SpinEdit(pageGeneral, Min, Max);
        After = new QLabel(pageGeneral);
        After->setWordWrap(true);
        Row->addWidget(Before);
        Row->addWidget(Spin);
        Row->addWidget(After, 1);
        G->addLayout(Row);
    };
    TimeRow(edTiempoOpen, TimeOpenMin, TimeOpenMax, Labels_[0], Labels_[1]);
    TimeRow(edTiempoReload, TimeReloadMin, TimeReloadMax, Labels_[2], Labels_[3]);
    G->addStretch();
    addTab(pageGeneral, QString());
    connect(chbSendPopup, &QCheckBox::clicked, this, [this] { GuardedCall([&] { EnableEmailEdit(chbSendEmail->isChecked()); }); });
    connect(chbSendEmail, &QCheckBox::clicked, this, [this] { GuardedCall([&] { EnableEmailEdit(chbSendEmail->isChecked()); }); });

    // "Filtro para recibir avisos"
    pageFiltro = new QWidget();
    auto* FL = new QVBoxLayout(pageFiltro);
    grpFiltro_ = new QGroupBox(pageFiltro);
    auto* F = new QGridLayout(grpFiltro_);
    F->setVerticalSpacing(3);
    rbConFiltro = new QRadioButton(grpFiltro_);
    cbFiltroTIPO = new QComboBox(grpFiltro_);
    Labels_[4] = new QLabel(grpFiltro_);
    auto* Head = new QHBoxLayout();
    Labels_[4]->setWordWrap(true);
    cbFiltroTIPO->setFixedWidth(100);
    Head->addWidget(rbConFiltro);
    Head->addWidget(cbFiltroTIPO);
    Head->addWidget(Labels_[4], 1);
    F->addLayout(Head, 0, 0, 1, 3);
    for (int Row = 1; Row <= 4; ++Row) {
        chbFiltro[Row] = new QCheckBox(grpFiltro_);
        cbFiltro[Row] = new QComboBox(grpFiltro_);
        edFiltro[Row] = new QLineEdit(grpFiltro_);
        edFiltro[Row]->setMaxLength(30);
        cbFiltro[Row]->setFixedWidth(110);
        F->addWidget(chbFiltro[Row], Row, 0);
        F->addWidget(cbFiltro[Row], Row, 1);
        F->addWidget(edFiltro[Row], Row, 2);
        connect(chbFiltro[Row], &QCheckBox::clicked, this, [this, Row] { GuardedCall([&] { EnableRowRule(Row); }); });
    }
    chbFiltro[5] = new QCheckBox(grpFiltro_);
    rgFiltroPriori = new QGroupBox(grpFiltro_);
    rgFiltroPriori->setFlat(true);
    auto* P = new QHBoxLayout(rgFiltroPriori);
    P->setContentsMargins(0, 0, 0, 0);
    rbPrioriNormal = new QRadioButton(rgFiltroPriori);
    rbPrioriUrgente = new QRadioButton(rgFiltroPriori);
    auto* PrioriGroup = new QButtonGroup(rgFiltroPriori);
    PrioriGroup->addButton(rbPrioriNormal, 0);
    PrioriGroup->addButton(rbPrioriUrgente, 1);
    P->addWidget(rbPrioriNormal);
    P->addWidget(rbPrioriUrgente);
    F->addWidget(chbFiltro[5], 5, 0);
    F->addWidget(rgFiltroPriori, 5, 1, 1, 2);
    connect(chbFiltro[5], &QCheckBox::clicked, this, [this] { GuardedCall([&] { EnablePriorityRule(); }); });
    rbSinFiltro = new QRadioButton(grpFiltro_);
    F->addWidget(rbSinFiltro, 6, 0, 1, 3);
    auto* Exclusive = new QButtonGroup(grpFiltro_);
    Exclusive->addButton(rbConFiltro);
    Exclusive->addButton(rbSinFiltro);
    connect(rbConFiltro, &QRadioButton::clicked, this, [this] { GuardedCall([&] { EnableFilterRules(rbConFiltro->isChecked()); }); });
    connect(rbSinFiltro, &QRadioButton::clicked, this, [this] { GuardedCall([&] { EnableFilterRules(!rbSinFiltro->isChecked()); }); });
    FL->addWidget(grpFiltro_);
    FL->addStretch();
    addTab(pageFiltro, QString());

}

void TfrmZudedavoConfig::Retranslate()
{
    setTabText(0, tr("Configuración general"));
    setTabText(1, tr("Filtro para recibir avisos"));
    chbIniciaAuto->setText(tr("Iniciar la aplicación automáticamente al iniciar Windows."));
    grpAvisos_->setTitle(tr("Recibir avisos"));
    chbSendPopup->setText(tr("en la barra de tareas"));
    chbSendEmail->setText(tr("al correo electrónico"));
    Labels_[0]->setText(tr("Durante"));
    Labels_[1]->setText(tr("min. mostrar las nuevas solicitudes en la barra de tareas."));
    Labels_[2]->setText(tr("Cada"));
    Labels_[3]->setText(tr("min. verificar si hay nuevas solicitudes reportadas."));
    rbConFiltro->setText(tr("Solo recibir avisos que cumplan con"));
    Labels_[4]->setText(tr("las reglas seleccionadas:"));
    chbFiltro[1]->setText(tr("Nombre de usuario"));
    chbFiltro[2]->setText(tr("Grupo 1"));
    chbFiltro[3]->setText(tr("Grupo 2"));
    chbFiltro[4]->setText(tr("Descripción de la solicitud"));
    chbFiltro[5]->setText(tr("Prioridad de la solicitud"));
    rbPrioriNormal->setText(tr("Normal"));
    rbPrioriUrgente->setText(tr("Urgente"));
    rbSinFiltro->setText(tr("Recibir todos los avisos (sin excepción)"));

    // the lookup lists, from the data module's tables
    auto Fill = [](QComboBox* Box, const QList<QPair<int, QString>>& Rows) {
        const int Value = LookupValue(Box);
        Box->clear();
        for (const auto& R : Rows)
            Box->addItem(R.second, R.first);
        SetLookupValue(Box, Value);
    };
    Fill(cbFiltroTIPO, DataZudedavo ? DataZudedavo->MemFiltroTipo : FilterKindNames());
    for (int Row = 1; Row <= 4; ++Row)
        Fill(cbFiltro[Row], DataZudedavo ? DataZudedavo->MemFiltroCond : FilterCondNames());
}

int TfrmZudedavoConfig::LookupValue(const QComboBox* Box)
{
    return Box->currentIndex() < 0 ? -1 : Box->currentData().toInt();
}

void TfrmZudedavoConfig::SetLookupValue(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Box->findData(Value));
}

int TfrmZudedavoConfig::PrioriIndex() const
{
    return rbPrioriNormal->isChecked() ? 0 : rbPrioriUrgente->isChecked() ? 1 : -1;
}

void TfrmZudedavoConfig::SetPrioriIndex(int Index)
{
    auto* Group = rbPrioriNormal->group();
    Group->setExclusive(false);
    rbPrioriNormal->setChecked(Index == 0);
    rbPrioriUrgente->setChecked(Index == 1);
    Group->setExclusive(true);
}

void TfrmZudedavoConfig::Show(const TParamZudedavo& P)
{
        chbIniciaAuto->setChecked(P.StartAuto);
    chbSendPopup->setChecked(P.SendPopup);
    chbSendEmail->setChecked(P.SendEmail);
    edEmail->setText(P.EmailTo);
    EnableEmailEdit(chbSendEmail->isChecked());
    edTiempoOpen->setValue(P.TimeOpen);
    edTiempoReload->setValue(P.TimeReload);
    rbConFiltro->setChecked(P.FilterActive);
    rbSinFiltro->setChecked(!P.FilterActive);
    SetLookupValue(cbFiltroTIPO, P.FilterKind);
    for (int Row = 1; Row <= 4; ++Row) {
        chbFiltro[Row]->setChecked(P.ItemActive[Row]);
        SetLookupValue(cbFiltro[Row], P.ItemCond[Row]);
        edFiltro[Row]->setText(P.ItemValue[Row]);
    }
    chbFiltro[5]->setChecked(P.ItemActive[5]);
    SetPrioriIndex(P.ItemCond[5]);
    EnableFilterRules(rbConFiltro->isChecked());
}

void TfrmZudedavoConfig::EnableEmailEdit(bool Enabled) { edEmail->setEnabled(Enabled); }

void TfrmZudedavoConfig::EnableFilterRules(bool Active)
{
    cbFiltroTIPO->setEnabled(Active);
    for (int Row = 1; Row <= 5; ++Row)
        chbFiltro[Row]->setEnabled(Active);
    for (int Row = 1; Row <= 4; ++Row)
        EnableRowRule(Row);
    EnablePriorityRule();
    if (Active && LookupValue(cbFiltroTIPO) < 0)
        SetLookupValue(cbFiltroTIPO, 1);
}

void TfrmZudedavoConfig::EnableRowRule(int Row)
{
    const bool On = chbFiltro[Row]->isEnabled() && chbFiltro[Row]->isChecked();
    cbFiltro[Row]->setEnabled(On);
    edFiltro[Row]->setEnabled(On);
    if (On && LookupValue(cbFiltro[Row]) < 0)
        SetLookupValue(cbFiltro[Row], 1);
}

void TfrmZudedavoConfig::EnablePriorityRule()
{
    const bool On = chbFiltro[5]->isEnabled() && chbFiltro[5]->isChecked();
    rgFiltroPriori->setEnabled(On);
    if (On && PrioriIndex() < 0)
        SetPrioriIndex(1);
}

void TfrmZudedavoConfig::Read(TParamZudedavo& P) const
{
    P.StartAuto = chbIniciaAuto->isChecked();
    P.SendPopup = chbSendPopup->isChecked();
    P.SendEmail = chbSendEmail->isChecked();
    P.EmailTo = edEmail->text().trimmed();
    P.TimeOpen = edTiempoOpen->value();
    P.TimeReload = edTiempoReload->value();
    P.FilterActive = rbConFiltro->isChecked();
    P.FilterKind = LookupValue(cbFiltroTIPO);
    for (int Row = 1; Row <= 4; ++Row) {
        P.ItemActive[Row] = chbFiltro[Row]->isChecked();
        P.ItemCond[Row] = LookupValue(cbFiltro[Row]);
        P.ItemValue[Row] = edFiltro[Row]->text();
    }
    P.ItemActive[5] = chbFiltro[5]->isChecked();
    P.ItemCond[5] = PrioriIndex();
}

void TfrmZudedavoConfig::SelectProblem(const TParamProblem& Problem)
{
    QWidget* Page = nullptr;
    QWidget* Focus = nullptr;
    switch (Problem.Setting) {
    case TParamProblem::None: break;
    case TParamProblem::Medium: Page = pageGeneral; break;
    case TParamProblem::EmailTo: Page = pageGeneral, Focus = edEmail; break;
    case TParamProblem::TimeOpen: Page = pageGeneral, Focus = edTiempoOpen; break;
    case TParamProblem::TimeReload: Page = pageGeneral, Focus = edTiempoReload; break;
    case TParamProblem::FilterKind: Page = pageFiltro, Focus = cbFiltroTIPO; break;
    case TParamProblem::ItemCond: Page = pageFiltro, Focus = cbFiltro[Problem.Row]; break;
    case TParamProblem::ItemValue: Page = pageFiltro, Focus = edFiltro[Problem.Row]; break;
    case TParamProblem::Priority: Page = pageFiltro, Focus = rgFiltroPriori; break;
    }
    if (Page)
        setCurrentWidget(Page);
    if (Focus)
        Focus->setFocus();
}
