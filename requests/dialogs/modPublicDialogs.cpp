#include "modPublicDialogs.h"

#include "AdoError.h"

#include <QCoreApplication>

#include <cstdio>

bool LastVerifyResult = false;

namespace {

ITaskDialogPresenter* CurrentPresenter = nullptr;

// The fixed order in which the Windows task dialog shows its standard buttons (not the order
// of our flag bits).
struct TCommonButtonDef {
    quint8 Flag;
    int Result;
};
constexpr TCommonButtonDef CommonButtonOrder[] = {
    {cbOK, idOK}, {cbYes, idYes}, {cbNo, idNo}, {cbRetry, idRetry}, {cbCancel, idCancel}, {cbClose, idClose},
};

int Present(const TTaskDialogSpec& Spec, bool& Verified)
{
    Verified = false;
    // No one can answer without a presenter: never block.
    return CurrentPresenter ? CurrentPresenter->Present(Spec, Verified) : AnswerUnseenDialog(Spec);
}

}  // namespace

QList<TTaskDialogButton> TTaskDialogSpec::Buttons() const
{
    QList<TTaskDialogButton> Shown = CustomButtons + CommonButtons;
    if (Shown.isEmpty())
        Shown.append({idOK, CommonButtonCaption(idOK)});
    return Shown;
}

int TTaskDialogSpec::EffectiveDefaultButton() const
{
    const QList<TTaskDialogButton> Shown = Buttons();
    for (const TTaskDialogButton& B : Shown)
        if (B.Result == DefaultButton)
            return B.Result;
    return Shown.first().Result;
}

ITaskDialogPresenter* SetTaskDialogPresenter(ITaskDialogPresenter* Presenter)
{
    return std::exchange(CurrentPresenter, Presenter);
}

ITaskDialogPresenter* TaskDialogPresenter()
{
    return CurrentPresenter;
}

int AnswerUnseenDialog(const TTaskDialogSpec& Spec)
{
    std::fprintf(stderr, "[dialog] %s: %s %s\n", qPrintable(Spec.Title), qPrintable(Spec.Instruction),
                 qPrintable(Spec.Content));
    return Spec.CloseResult();
}

QString CommonButtonCaption(int Result)
{
    switch (Result) {
    case idYes: return QCoreApplication::translate("modPublicDialogs", "Sí");
    case idNo: return QCoreApplication::translate("modPublicDialogs", "No");
    case idOK: return QCoreApplication::translate("modPublicDialogs", "Aceptar");
    case idCancel: return QCoreApplication::translate("modPublicDialogs", "Cancelar");
    case idRetry: return QCoreApplication::translate("modPublicDialogs", "Reintentar");
    case idClose: return QCoreApplication::translate("modPublicDialogs", "Cerrar");
    }
    return {};
}

void SetDialogTitle(TTaskDialogSpec& Spec, const QString& Title)
{
    if (!Title.isEmpty())
        Spec.Title = Title;
}

void SetDialogKind(TTaskDialogSpec& Spec, quint8 Kind)
{
    Spec.Kind = Kind;
    QString DefaultTitle;
    switch (Kind) {
    case 0:
        Spec.Icon = TDialogIcon::Warning;
        DefaultTitle = QCoreApplication::translate("modPublicDialogs", "Advertencia");
        break;
    case 1:
        Spec.Icon = TDialogIcon::Error;
        DefaultTitle = QCoreApplication::translate("modPublicDialogs", "Error");
        break;
    case 2:
        Spec.Icon = TDialogIcon::Information;
        DefaultTitle = QCoreApplication::translate("modPublicDialogs", "Información");
        break;
    case 3:
        Spec.Icon = TDialogIcon::Question;
        DefaultTitle = QCoreApplication::translate("modPublicDialogs", "Confirmar");
        break;
    case 4: Spec.Icon = TDialogIcon::Shield; break;
    case 6: Spec.Icon = TDialogIcon::None; break;
    default: Spec.Icon = TDialogIcon::Blank; break;
    }
    if (Spec.Title.isEmpty())
        Spec.Title = DefaultTitle;
}

void SetCommonButtons(TTaskDialogSpec& Spec, quint8 Flags)
{
    Spec.CommonButtons.clear();
    for (const TCommonButtonDef& Def : CommonButtonOrder)
        if (Flags & Def.Flag)
            Spec.CommonButtons.append({Def.Result, CommonButtonCaption(Def.Result)});
}

void SetCustomButtons(TTaskDialogSpec& Spec, const QStringList& Captions)
{
    Spec.CustomButtons.clear();
    for (int I = 0; I < Captions.size(); ++I)
        Spec.CustomButtons.append({CustomButtonBase + I, Captions[I]});
}

void ShowMessageDialog(QObject* Owner, const QString& Content, quint8 Kind)
{
    LastVerifyResult = false;
    TTaskDialogSpec Spec;
    Spec.Owner = Owner;
    Spec.Content = Content;
    SetDialogKind(Spec, Kind);
    SetCommonButtons(Spec, cbOK);
    Spec.DefaultButton = idOK;
    bool Verified = false;
    Present(Spec, Verified);
}

qint32 ShowTaskDialog(QObject* Owner, const QString& Title, const QString& Instruction, const QString& Content,
                      quint8 Kind, quint8 CommonButtons, const QStringList& CustomButtons, int DefaultButton,
                      const QString& ExpandedText, const QString& VerificationText)
{
    LastVerifyResult = false;
    TTaskDialogSpec Spec;
    Spec.Owner = Owner;
    SetDialogTitle(Spec, Title);
    Spec.Instruction = Instruction;
    Spec.Content = Content;
    SetDialogKind(Spec, Kind);

    int Offset = 0;
    if (CustomButtons.isEmpty()) {
        SetCommonButtons(Spec, CommonButtons);
    } else {
        Offset = CustomButtonBase;
        SetCustomButtons(Spec, CustomButtons);
    }
    Spec.DefaultButton = DefaultButton + Offset;

    if (!ExpandedText.isEmpty()) {
        Spec.ExpandedText = ExpandedText;
        Spec.ExpandControlText = QCoreApplication::translate("modPublicDialogs", "Ver más...");
        Spec.CollapseControlText = QCoreApplication::translate("modPublicDialogs", "Ocultar");
    }
    if (!VerificationText.isEmpty()) {
        Spec.VerificationText = VerificationText;
        Spec.VerificationChecked = false;
    }

    bool Verified = false;
    const int Result = Present(Spec, Verified) - Offset;
    LastVerifyResult = Verified;
    return Result;
}

void ShowMissingData()
{
    const QString Text =
        QCoreApplication::translate("modPublicDialogs", "Falta algún dato requerido.") + QLatin1Char('\n') +
        QCoreApplication::translate("modPublicDialogs", "Verifique los campos marcados con el signo *");
    ShowMessageDialog(QCoreApplication::instance(), Text, 0);
}

QString UserErrorMessage(const std::exception& E)
{
    if (const auto* Error = dynamic_cast<const ado::Error*>(&E))
        return Error->userMessage();
    return QString::fromUtf8(E.what());
}

void ShowApplicationException(const std::exception& E)
{
    ShowMessageDialog(QCoreApplication::instance(), UserErrorMessage(E), 1);
}

void ShowUnknownException()
{
    ShowMessageDialog(QCoreApplication::instance(),
                      QCoreApplication::translate("modPublicDialogs", "Ocurrió un error inesperado."), 1);
}

void kx_detail::ShowCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception& E) {
            ShowApplicationException(E);
        } catch (...) {
            ShowUnknownException();
        }
    } catch (const std::exception& E) {
        std::fprintf(stderr, "[dialog] error while showing an error: %s\n", E.what());
    } catch (...) {
        std::fprintf(stderr, "[dialog] error while showing an error\n");
    }
}
