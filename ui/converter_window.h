#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace zelk {

class TExplorerButton;
class TFnpNumericEdit;
class TImage;
class TLabel;

// The converter window: two rows (euro amount and result on top, currency
// code and national amount or result below), the flag picture with its eleven
// flat buttons on the right, the euro-sign button and the contact line.
// Built once from a fixed description; the entry mode is nothing but the
// visibility of nEdit1, Label1, NEdit2 and Label4.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1();

    // Builds the window from its description and adapts it to the screen;
    // called once, by the shell's form creation, before the window is shown.
    void Build();
    // The same adaptation for a given density and measured line height.
    void AdaptLayout(int density, int lineHeight);

    static const QColor kWindowColour;

    // The controls, by their designer names.
    TFnpNumericEdit* nEdit1 = nullptr;
    TFnpNumericEdit* NEdit2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TImage* Image1 = nullptr;
    TExplorerButton* EB0 = nullptr;
    TExplorerButton* EB1 = nullptr;
    TExplorerButton* EB2 = nullptr;
    TExplorerButton* EB3 = nullptr;
    TExplorerButton* EB4 = nullptr;
    TExplorerButton* EB5 = nullptr;
    TExplorerButton* EB6 = nullptr;
    TExplorerButton* EB7 = nullptr;
    TExplorerButton* EB8 = nullptr;
    TExplorerButton* EB9 = nullptr;
    TExplorerButton* EB10 = nullptr;
    TExplorerButton* EB11 = nullptr;

    // The handlers. Each takes the control that sent the event, and ignores it.
    void nEdit1Change(QObject* sender);
    void NEdit2Change(QObject* sender);
    void Label3Click(QObject* sender);
    void Label2Click(QObject* sender);
    void EB0Click(QObject* sender);
    void EB1Click(QObject* sender);
    void EB2Click(QObject* sender);
    void EB3Click(QObject* sender);
    void EB4Click(QObject* sender);
    void EB5Click(QObject* sender);
    void EB6Click(QObject* sender);
    void EB7Click(QObject* sender);
    void EB8Click(QObject* sender);
    void EB9Click(QObject* sender);
    void EB10Click(QObject* sender);
    void EB11Click(QObject* sender);

    // The text Label2 shows, after a space, on every second click.
    static const QString kContactAddress;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize clientSize_;
    // The last size given by the window manager and taken back.
    QSize refusedSize_;
    bool activatedOnce_ = false;
    // The eleven flag handlers differ only in the currency's row.
    void SelectFlag(int row);
    void BuildControls();
    void ApplyColours();
};

// One of the program's pictures, read as the PNG it is: without the format
// named, Qt asks every image plugin it has (loading each) before its own PNG
// reader.
QImage LoadPicture(const QString& path);

// The one converter window; set by the shell before the window is built and
// cleared again if building fails.
extern TForm1* Form1;

}  // namespace zelk
