// The two pages of Zudedavo's configuration window: "Configuración general" and "Filtro para
// recibir avisos". They show a settings record, read the entered values back into one and
// point at the control of a problem the record's check found; the window around them holds
// the buttons, saves and shows the messages. The layout is the form TfrmZudedavoConfig.ui.
#pragma once

#include "modPublic.h"

#include <QTabWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The form's class is named after the window so that its captions keep the window's catalogue
// context.
namespace Ui {
class TfrmZudedavo;
}

class TfrmZudedavoConfig : public QTabWidget {
public:
    explicit TfrmZudedavoConfig(QWidget* Parent = nullptr);
    ~TfrmZudedavoConfig() override;

    void Retranslate();
    void Show(const TParamZudedavo& P);
    // The entered values over P.
    void Read(TParamZudedavo& P) const;
    // The page and control of the problem, made current.
    void SelectProblem(const TParamProblem& Problem);
    void EnableEmailEdit(bool Enabled);
    void EnableFilterRules(bool Active);

    // Index of the chosen item of rgFiltroPriori: 0 Normal, 1 Urgente, -1 none.
    int PrioriIndex() const;
    void SetPrioriIndex(int Index);
    // Value (ID) of a lookup list; -1 without a selection.
    static int LookupValue(const QComboBox* Box);
    static void SetLookupValue(QComboBox* Box, int Value);

    QWidget* pageGeneral = nullptr;
    QWidget* pageFiltro = nullptr;
    QCheckBox* chbIniciaAuto = nullptr;
    QCheckBox* chbSendPopup = nullptr;
    QCheckBox* chbSendEmail = nullptr;
    QLineEdit* edEmail = nullptr;
    QSpinBox* edTiempoOpen = nullptr;
    QSpinBox* edTiempoReload = nullptr;
    QRadioButton* rbConFiltro = nullptr;
    QRadioButton* rbSinFiltro = nullptr;
    QComboBox* cbFiltroTIPO = nullptr;
    // Rows 1 to 4: user name, group 1, group 2, description (index 0 unused).
    QCheckBox* chbFiltro[6] = {};
    QComboBox* cbFiltro[5] = {};
    QLineEdit* edFiltro[5] = {};
    QGroupBox* rgFiltroPriori = nullptr;
    QRadioButton* rbPrioriNormal = nullptr;
    QRadioButton* rbPrioriUrgente = nullptr;

private:
    void EnableRowRule(int Row);
    void EnablePriorityRule();

    std::unique_ptr<Ui::TfrmZudedavo> ui;
};
