// The look resources that Requsers' windows share: the pictures of the users window's actions,
// the Yes/No display of Boolean columns, the panel and edit styles, and the program's own
// look, which never follows the desktop's native widget style.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QStyledItemDelegate>

class QWidget;

// The look a style follows.
enum class TLookAndFeelKind { Native, KX };

struct TEditStyle {
    TLookAndFeelKind Kind = TLookAndFeelKind::Native;
    bool NativeStyle = true;
};

// Style, StyleDisabled, StyleFocused, StyleHot of one edit style controller.
struct TEditStyleController {
    TEditStyle Style;
    TEditStyle StyleDisabled;
    TEditStyle StyleFocused;
    TEditStyle StyleHot;
    QList<TEditStyle*> Styles() { return {&Style, &StyleDisabled, &StyleFocused, &StyleHot}; }
};

// A fixed-size list of pictures; an index without a picture gives an empty icon.
class TImageList {
public:
    TImageList(int Count, int Size) : icons_(Count), size_(Size) {}
    int Count() const { return int(icons_.size()); }
    int Size() const { return size_; }
    QIcon Icon(int Index) const { return Index >= 0 && Index < Count() ? icons_[Index] : QIcon(); }
    void SetIcon(int Index, const QIcon& Icon) { icons_[Index] = Icon; }

private:
    QList<QIcon> icons_;
    int size_;
};

// Shows a Boolean value as "Sí" or "No", centred, without pictures.
class TBooleanSiNoDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // "Sí" for true, "No" for false, empty for a missing value.
    static QString Text(const QVariant& Value);
    QString displayText(const QVariant& Value, const QLocale& Locale) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override;
};

class TfrmPublicStyle : public QObject {
    Q_OBJECT
public:
    // The pictures of the users window's actions and toolbar.
    enum TEditImage {
        imgAgregar = 0,
        imgEliminar = 1,
        imgModificar = 2,
        imgHistEmail = 6,
        imgRefresh = 16,
        imgGrupos = 49,
        imgGruposExpande = 53,
        imgGruposContrae = 54,
        imgCerrar = 65,
    };

    explicit TfrmPublicStyle(QObject* Owner = nullptr);
    ~TfrmPublicStyle() override;

    TImageList EditImages{90, 16};
    TBooleanSiNoDelegate* cxBooleanSiNo = nullptr;  // owned by the module
    TLookAndFeelKind LookAndFeelController = TLookAndFeelKind::KX;
    TEditStyleController cxMdiEditStyleController;
    TEditStyleController cxEditStyleLabels;

    TLookAndFeelKind LookAndFeelKind() const { return fLookAndFeelKind; }

    // The photo panel of the users window.
    void PanelStyler_Office(QWidget* Panel) const;
    // A label drawn as a caption strip: no border, button-face background, bold.
    void StyleLabel(QWidget* Label) const;
    // The program's palette.
    static QPalette KXPalette();

private:
    void DataModuleCreate();
    void ApplyLook();

    TLookAndFeelKind fLookAndFeelKind = TLookAndFeelKind::Native;
};

// The one instance, created by the start before the first window.
extern TfrmPublicStyle* frmPublicStyle;
