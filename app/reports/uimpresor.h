#pragma once
// The print window: the modal window from which the user prints the energy
// certificate of an existing or a new building, or the compliance report of
// the building code ("CTE-HE"), of the active building. It offers one panel,
// chosen when it is created: the compliance report while the compliance
// window is up (the main window's PaginaSiguiente "HE1"), else the
// certificate of the building's kind of work ("Nuevo" or "Existente"; any
// other kind offers none). The commands and the filling of the documents
// are the print core it derives from (impresor_certificado.h).
//
// A print shows "Documento escrito" and the full gauge only when the HTML
// and the PDF were written; otherwise the reason stays on the window and
// the caption stays "Impresor". While the certificate's improvement study
// runs, the gauge and the caption show its progress ("Quedan: ...").

#include <string>

#include "app/reports/certificado/impresor_certificado.h"
#include "platform/ui/kit.h"

class TImpresor : public ui::TForm, public ImpresorCertificado {
 public:
  TImpresor();
  ~TImpresor() override;

  ui::TPanel* Panel1;
  ui::TCGauge* CGauge5;
  ui::TLabel *Label15, *Label16, *Label18, *Label14, *Label17;
  // The reason the last print wrote no document ("" after a good one).
  ui::TLabel* LabelEstado;
  ui::TBitBtn* BitBtn1;
  // Shown while a print runs: stops the calculation or the improvement
  // study at its next step (nothing is printed then).
  ui::TButton* BCancelar;

  ui::TPanel* PHE1;
  ui::TLabel *Label2, *Label4, *Label5, *Label19;
  ui::TImage* Image4;
  ui::TPanel *BBHE1Simpli, *Panel2;

  ui::TPanel* Pnuevo1;
  ui::TLabel *Label6, *Label11, *Label8, *Label12, *Label13, *Label7;
  ui::TImage* Image1;
  ui::TPanel *Panel6, *Panel7;

  ui::TPanel* PExistente;
  ui::TLabel *Label3, *Label9, *Label10, *Label1;
  ui::TImage* Image5;
  ui::TPanel* BB_Imprimir;

  void FormCreate(ui::TObject* Sender);
  void FormResize(ui::TObject* Sender);
  void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
  void BitBtn1Click(ui::TObject* Sender);
  void BB_ImprimirClick(ui::TObject* Sender);
  void Panel6Click(ui::TObject* Sender);
  void Panel7Click(ui::TObject* Sender);
  void BBHE1SimpliClick(ui::TObject* Sender);
  void Panel2Click(ui::TObject* Sender);
  void BCancelarClick(ui::TObject* Sender);

 private:
  // The steps every print button shares around its command.
  void Imprimir(bool informeHE, const std::string& tipo);
  bool cancelado_ = false;
};

// The print window while it is shown (null otherwise).
extern TImpresor* Impresor;

// Installs the print window as the main window's print step.
void RegistrarImpresor();
