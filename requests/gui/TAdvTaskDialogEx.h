// The task dialog: icon, main instruction, content, an optional expander and check box, and a
// row of buttons whose results are those of the description (Windows identifiers, 100 + i).
#pragma once

#include "modPublicDialogs.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;

class TAdvTaskDialogEx : public QDialog {
    Q_OBJECT
public:
    explicit TAdvTaskDialogEx(const TTaskDialogSpec& Spec, QWidget* Parent = nullptr);

    TDialogIcon IconKind() const { return Spec_.Icon; }
    bool IsVerified() const;
    bool IsExpanded() const { return Expanded_; }

    // Parts, for tests and styling.
    QLabel* IconLabel() const { return IconLabel_; }
    QLabel* InstructionLabel() const { return InstructionLabel_; }
    QLabel* ContentLabel() const { return ContentLabel_; }
    QLabel* ExpandedLabel() const { return ExpandedLabel_; }
    QPushButton* ExpandButton() const { return ExpandButton_; }
    QCheckBox* VerificationBox() const { return VerificationBox_; }
    const QList<QPushButton*>& Buttons() const { return Buttons_; }  // in the order shown
    QPushButton* ButtonFor(int Result) const;

    // Closing without a button gives the description's close result.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void SetExpanded(bool Expanded);

    TTaskDialogSpec Spec_;
    bool Expanded_ = false;
    QLabel* IconLabel_ = nullptr;
    QLabel* InstructionLabel_ = nullptr;
    QLabel* ContentLabel_ = nullptr;
    QLabel* ExpandedLabel_ = nullptr;
    QPushButton* ExpandButton_ = nullptr;
    QCheckBox* VerificationBox_ = nullptr;
    QList<QPushButton*> Buttons_;
};

// The icon of a kind, as the dialog shows it; a null pixmap for TDialogIcon::None.
QPixmap TaskDialogIconPixmap(TDialogIcon Icon, int Size);
