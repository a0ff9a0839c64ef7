// "Save to TXT": the list box rows as a plain text file.
#include "ui/form.h"

void Tform1::Button4Click() {
    if (!Desktop->AskSaveFileName("TXT|*.txt|All|*.*", saveFileName_)) return;
    std::string bytes;
    for (int row = 0; row < ListBox1->Count(); ++row) bytes += ListBox1->Item(row) + "\r\n";
    Files->WriteContent(saveFileName_, bytes);
}
