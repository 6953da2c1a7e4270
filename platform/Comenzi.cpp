// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Comenzi.h"

const char* PromptStandard(int iComanda) {
  if (iComanda >= Comanda::FisierRecent1 && iComanda < Comanda::FisierRecent1 + Comanda::NumarMaximFisiereRecente)
    return "Open this document";
  switch (iComanda) {
    case Comanda::FisierNou: return "Create a new document\nNew";
    case Comanda::FisierDeschide: return "Open an existing document\nOpen";
    case Comanda::FisierSalveaza: return "Save the active document\nSave";
    case Comanda::FisierSalveazaCa: return "Save the active document with a new name\nSave As";
    case Comanda::FisierConfigurareImprimare: return "Change the printer and printing options\nPrint Setup";
    case Comanda::FisierImprima: return "Print the active document\nPrint";
    case Comanda::FisierImprimaDirect: return "Print the active document using current options\nQuick Print";
    case Comanda::FisierPrevizualizare: return "Display full pages\nPrint Preview";
    case Comanda::EditareCopiaza: return "Copy the selection and put it on the Clipboard\nCopy";
    case Comanda::EditareDecupeaza: return "Cut the selection and put it on the Clipboard\nCut";
    case Comanda::EditareLipeste: return "Insert Clipboard contents\nPaste";
    case Comanda::EditareAnuleaza: return "Undo the last action\nUndo";
    case Comanda::AplicatieDespre: return "Display program information, version number and copyright\nAbout";
    case Comanda::AplicatieIesire: return "Quit the application; prompts to save documents\nExit";
    case Comanda::PanouUrmator: return "Switch to the next window pane\nNext Pane";
    case Comanda::PanouAnterior: return "Switch back to the previous window pane\nPrevious Pane";
    case Comanda::VedereBaraUnelte: return "Show or hide the toolbar\nToggle ToolBar";
    case Comanda::VedereBaraStare: return "Show or hide the status bar\nToggle StatusBar";
    default: return "";
  }
}
