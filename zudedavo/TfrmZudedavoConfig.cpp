#include "TfrmZudedavoConfig.h"

#include "modDataZudedavo.h"
#include "modPublicDialogs.h"
#include "ui_TfrmZudedavoConfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

TfrmZudedavoConfig::TfrmZudedavoConfig(QWidget* Parent)
    : QTabWidget(Parent)
    , ui(std::make_unique<Ui::TfrmZudedavo>())
{
    ui->setupUi(this);
    pageGeneral = ui->pageGeneral;
    pageFiltro = ui->pageFiltro;
    chbIniciaAuto = ui->chbIniciaAuto;
    chbSendPopup = ui->chbSendPopup;
    chbSendEmail = ui->chbSendEmail;
    edEmail = ui->edEmail;
    edTiempoOpen = ui->edTiempoOpen;
    edTiempoReload = ui->edTiempoReload;
    rbConFiltro = ui->rbConFiltro;
    rbSinFiltro = ui->rbSinFiltro;
    cbFiltroTIPO = ui->cbFiltroTIPO;
    const struct {
        QCheckBox* Check;
        QComboBox* Cond;
        QLineEdit* Value;
    } Rows[] = {{ui->chbFiltroUsuario, ui->cbFiltroUsuario, ui->edFiltroUsuario},
                {ui->chbFiltroDepto, ui->cbFiltroDepto, ui->edFiltroDepto},
                {ui->chbFiltroGrupo2, ui->cbFiltroGrupo2, ui->edFiltroGrupo2},
                {ui->chbFiltroDesc, ui->cbFiltroDesc, ui->edFiltroDesc}};
    for (int Row = 1; Row <= 4; ++Row) {
        chbFiltro[Row] = Rows[Row - 1].Check;
        cbFiltro[Row] = Rows[Row - 1].Cond;
        edFiltro[Row] = Rows[Row - 1].Value;
    }
    chbFiltro[5] = ui->chbFiltroPriori;
    rgFiltroPriori = ui->rgFiltroPriori;
    rbPrioriNormal = ui->rbPrioriNormal;
    rbPrioriUrgente = ui->rbPrioriUrgente;

    // values outside the bounds can be typed (the form's range is wider); saving refuses them
    // with its message
    edTiempoOpen->setProperty("MinValue", TimeOpenMin);
    edTiempoOpen->setProperty("MaxValue", TimeOpenMax);
    edTiempoReload->setProperty("MinValue", TimeReloadMin);
    edTiempoReload->setProperty("MaxValue", TimeReloadMax);

    connect(chbSendPopup, &QCheckBox::clicked, this, [this] { GuardedCall([&] { EnableEmailEdit(chbSendEmail->isChecked()); }); });
    connect(chbSendEmail, &QCheckBox::clicked, this, [this] { GuardedCall([&] { EnableEmailEdit(chbSendEmail->isChecked()); }); });
    for (int Row = 1; Row <= 4; ++Row)
        connect(chbFiltro[Row], &QCheckBox::clicked, this, [this, Row] { GuardedCall([&] { EnableRowRule(Row); }); });
    connect(chbFiltro[5], &QCheckBox::clicked, this, [this] { GuardedCall([&] { EnablePriorityRule(); }); });
    connect(rbConFiltro, &QRadioButton::clicked, this, [this] { GuardedCall([&] { EnableFilterRules(rbConFiltro->isChecked()); }); });
    connect(rbSinFiltro, &QRadioButton::clicked, this, [this] { GuardedCall([&] { EnableFilterRules(!rbSinFiltro->isChecked()); }); });
}

TfrmZudedavoConfig::~TfrmZudedavoConfig() = default;

void TfrmZudedavoConfig::Retranslate()
{
    ui->retranslateUi(this);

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
