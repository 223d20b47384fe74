#pragma once
// The window kit in one include: forms, controls, grids, pages, trees and
// lists, pictures, dialogs and message boxes, and charts (TChart, its series
// and TChartPreviewer, on Qt Charts and Qt DataVisualization: graficas.h).
//
// How a window reads:
//   class TForm1 : public ui::TForm {
//    public:
//     TForm1() : TForm("Form1") {
//       Edit1 = ui::Crear<ui::TEdit>(this, "Edit1", 8, 16, 121, 21);
//       Edit1->OnChange = ui::Metodo(this, &TForm1::Edit1Change);
//       OnCreate = ui::Metodo(this, &TForm1::FormCreate);
//       DoCreate();                       // runs OnCreate
//     }
//     ~TForm1() override { DoDestroy(); }  // runs OnDestroy
//     void Edit1Change(ui::TObject* Sender);
//     ui::TEdit* Edit1;
//   };
// Scalar properties are getter/setter pairs (Edit1->Text(), SetText(...),
// ItemIndex(), SetItemIndex(...)); lists are pointer members (Items->Add,
// Memo1->Lines->Count(), TreeView->Items->Item(i)); grid cells are
// Grid->Cells[col][row]. Messages: ui::Application()->MessageBox(text,
// caption, buttons) or rtl::host(). Tests: platform/ui/prueba/arnes.h.

#include "platform/ui/arbol.h"
#include "platform/ui/controles.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/estandar.h"
#include "platform/ui/formulario.h"
#include "platform/ui/graficas.h"
#include "platform/ui/graficos.h"
#include "platform/ui/paginas.h"
#include "platform/ui/rejilla.h"
#include "platform/ui/strings.h"
#include "platform/ui/tipos.h"
