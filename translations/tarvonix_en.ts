<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ro">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Despre Tarvonix</source>
        <translation>About Tarvonix</translation>
    </message>
    <message>
        <source>Tarvonix Versiunea 1.0</source>
        <translation>Tarvonix Version 1.0</translation>
    </message>
    <message>
        <source>Decembrie 2002</source>
        <translation>December 2002</translation>
    </message>
    <message>
        <source>Autori:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <source>Echipa Tarvonix:</source>
        <translation>The Tarvonix team:</translation>
    </message>
    <message>
        <source>memoria si obiectele,</source>
        <translation>the memory and the objects,</translation>
    </message>
    <message>
        <source>interfata si ninsoarea</source>
        <translation>the interface and the snowfall</translation>
    </message>
    <message>
        <source>Se iese cu RightClick</source>
        <translation>Right-click to close</translation>
    </message>
</context>
<context>
    <name>CDialogDocumentNou</name>
    <message>
        <source>Document nou</source>
        <translation>New document</translation>
    </message>
    <message>
        <source>Numarul de pagini ale memoriei:</source>
        <translation>Number of memory pages:</translation>
    </message>
    <message>
        <source>Numarul de octeti ai fiecarei pagini de memorie:</source>
        <translation>Number of bytes in each memory page:</translation>
    </message>
    <message>
        <source>Numarul total de octeti ai memoriei:</source>
        <translation>Total number of bytes of the memory:</translation>
    </message>
</context>
<context>
    <name>CDialogLista</name>
    <message>
        <source>Adauga/Modifica obiect tip Lista</source>
        <translation>Add/Modify object of type List</translation>
    </message>
    <message>
        <source>Valoare:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Modifica valoarea</source>
        <translation>Change value</translation>
    </message>
    <message>
        <source>Adauga inainte</source>
        <translation>Add before</translation>
    </message>
    <message>
        <source>Adauga dupa</source>
        <translation>Add after</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ajutor</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pagina de ajutor pentru liste lipseste.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Fisierul %1 trebuia sa se afle in directorul programului, %2, sau in directorul de date, %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The help page for lists is missing.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The file %1 should be in the program&apos;s folder, %2, or in the data folder, %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CDialogScaraHarta</name>
    <message>
        <source>Exporta harta</source>
        <translation>Export map</translation>
    </message>
    <message>
        <source>Fisierul:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Scara:</source>
        <translation>&amp;Scale:</translation>
    </message>
    <message>
        <source>Marimea:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>%1 x %2 pixeli</source>
        <translation>%1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>CDialogSir</name>
    <message>
        <source>Tipul SirDeCaractere este o insiruire de caractere (stocate pe cate un octet) cu un octet terminal de valoare 0</source>
        <translation>The String type is a sequence of characters (stored one byte each) with a terminating byte of value 0</translation>
    </message>
    <message>
        <source>Ajutor</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Caracterul &quot;%1&quot; nu se poate pastra intr-un octet, deci nu poate ocupa o singura casuta. Folositi literele alfabetului romanesc, cifre si semnele obisnuite.</source>
        <translation>The character &quot;%1&quot; cannot be kept in one byte, so it cannot take a single cell. Use the letters of the Romanian alphabet, digits and the usual signs.</translation>
    </message>
</context>
<context>
    <name>CDialogTablou</name>
    <message>
        <source>Adauga/Modifica obiect tip Tablou</source>
        <translation>Add/Modify object of type Array</translation>
    </message>
    <message>
        <source>Dimensiune:</source>
        <translation>Dimension:</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Tipul Tablou are drept componente numere intregi (fiecare pe 2 octeti). Prima componenta a unui tablou este dimensiunea</source>
        <translation>The Array type has integers as its components (2 bytes each). The first component of an array is its dimension</translation>
    </message>
    <message>
        <source>Ajutor</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>CDialogValoare</name>
    <message>
        <source>Adauga/Modifica obiect tip Intreg</source>
        <translation>Add/Modify object of type Integer</translation>
    </message>
    <message>
        <source>Adauga/Modifica obiect tip Real</source>
        <translation>Add/Modify object of type Real</translation>
    </message>
    <message>
        <source>Adauga/Modifica Obiect tip SirDeCaractere</source>
        <translation>Add/Modify Object of type String</translation>
    </message>
    <message>
        <source>Valoare:</source>
        <translation>Value:</translation>
    </message>
</context>
<context>
    <name>CExportHarta</name>
    <message>
        <source>Harta se poate exporta numai ca imagine PNG (.png) sau SVG (.svg).</source>
        <translation>The map can be exported only as a PNG (.png) or SVG (.svg) picture.</translation>
    </message>
    <message>
        <source>Imagine PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Imagine SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>harta</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Exporta harta</source>
        <translation>Export map</translation>
    </message>
    <message>
        <source>Harta nu a putut fi scrisa in fisierul
%1

%2</source>
        <translation>The map could not be written to the file
%1

%2</translation>
    </message>
    <message>
        <source>Nu este nici o memorie de aratat.</source>
        <translation>There is no memory to show.</translation>
    </message>
    <message>
        <source>Imaginea ar fi prea mare; alegeti o scara mai mica.</source>
        <translation>The picture would be too large; choose a smaller scale.</translation>
    </message>
    <message>
        <source>Nu este destula memorie pentru o imagine atat de mare.</source>
        <translation>There is not enough memory for so large a picture.</translation>
    </message>
    <message>
        <source>Imaginea nu a putut fi alcatuita.</source>
        <translation>The picture could not be made.</translation>
    </message>
</context>
<context>
    <name>CImagineHarta</name>
    <message>
        <source>Harta memoriei</source>
        <translation>Memory map</translation>
    </message>
</context>
<context>
    <name>CLegenda</name>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>CPanouIstoric</name>
    <message>
        <source>1 pas/s</source>
        <translation>1 step/s</translation>
    </message>
    <message>
        <source>%1 pasi/s</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>Istoric</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Alt+Stanga, Alt+Dreapta: pasul anterior, urmatorul
Alt+Home, Alt+End: inceputul, prezentul</source>
        <translation>Alt+Left, Alt+Right: the previous step, the next
Alt+Home, Alt+End: the start, the present</translation>
    </message>
    <message>
        <source>Reda</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Reda pasii de la cel aratat pana in prezent; apasat din nou, se opreste</source>
        <translation>Replays the steps from the one shown up to the present; pressed again, it stops</translation>
    </message>
    <message>
        <source>Cati pasi pe secunda reda</source>
        <translation>How many steps a second it replays</translation>
    </message>
    <message>
        <source>Reia de aici</source>
        <translation>Resume from here</translation>
    </message>
    <message>
        <source>Memoria de la pasul aratat devine memoria de acum, ca pas nou</source>
        <translation>The memory of the step shown becomes the present memory, as a new step</translation>
    </message>
</context>
<context>
    <name>CTarvonixApp</name>
    <message>
        <source>Istoric Tarvonix (*.trvxh)</source>
        <translation>Tarvonix history (*.trvxh)</translation>
    </message>
    <message>
        <source>Traducerea in limba aleasa nu s-a putut incarca.</source>
        <translation>The translation into the chosen language could not be loaded.</translation>
    </message>
</context>
<context>
    <name>CTarvonixDoc</name>
    <message>
        <source>Istoric Tarvonix (*.trvxh)</source>
        <translation>Tarvonix history (*.trvxh)</translation>
    </message>
    <message>
        <source>fisierul are mai mult de %1 MiB</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>Istoricul nu se poate deschide.

%1
%2</source>
        <translation>The history cannot be opened.

%1
%2</translation>
    </message>
    <message>
        <source>Salveaza istoricul</source>
        <translation>Save history</translation>
    </message>
    <message>
        <source>Istoricul nu s-a putut salva.

%1
%2

Fisierul de pe disc nu s-a schimbat.</source>
        <translation>The history could not be saved.

%1
%2

The file on the disk was not changed.</translation>
    </message>
    <message>
        <source>Istoricul s-a salvat in %1</source>
        <translation>The history was saved in %1</translation>
    </message>
    <message>
        <source>Pasul %1 din %2 — trecut; memoria nu se poate schimba aici</source>
        <translation>Step %1 of %2 — the past; the memory cannot be changed here</translation>
    </message>
</context>
<context>
    <name>CTarvonixView</name>
    <message>
        <source>Aloca</source>
        <translation>Allocate</translation>
    </message>
    <message>
        <source>Adauga intreg</source>
        <translation>Add integer</translation>
    </message>
    <message>
        <source>Adauga real</source>
        <translation>Add real</translation>
    </message>
    <message>
        <source>Adauga Sir</source>
        <translation>Add string</translation>
    </message>
    <message>
        <source>Dealoca</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Adauga tablou</source>
        <translation>Add array</translation>
    </message>
    <message>
        <source>Adauga lista</source>
        <translation>Add list</translation>
    </message>
    <message>
        <source>Lista obiectelor</source>
        <translation>The object list</translation>
    </message>
</context>
<context>
    <name>CVedereGrafica</name>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Dealoca</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Aloca in casutza pe care am ales-o</source>
        <translation>Allocate in the cell I chose</translation>
    </message>
    <message>
        <source>Aloca Intreg</source>
        <translation>Allocate Integer</translation>
    </message>
    <message>
        <source>Aloca Real</source>
        <translation>Allocate Real</translation>
    </message>
    <message>
        <source>Aloca SirDeCaractere</source>
        <translation>Allocate String</translation>
    </message>
    <message>
        <source>Aloca Tablou</source>
        <translation>Allocate Array</translation>
    </message>
    <message>
        <source>Aloca Lista</source>
        <translation>Allocate List</translation>
    </message>
    <message>
        <source>Aloca tip aleator</source>
        <translation>Allocate random type</translation>
    </message>
    <message>
        <source>Obiect</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Aloca</source>
        <translation>Allocate</translation>
    </message>
    <message>
        <source>Harta</source>
        <translation>The map</translation>
    </message>
</context>
<context>
    <name>Coloane</name>
    <message>
        <source>Valoare</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Adr.Pag</source>
        <translation>Addr.Page</translation>
    </message>
    <message>
        <source>Adr.Poz</source>
        <translation>Addr.Pos</translation>
    </message>
    <message>
        <source>Pred.Pag</source>
        <translation>Prev.Page</translation>
    </message>
    <message>
        <source>Pred.Poz</source>
        <translation>Prev.Pos</translation>
    </message>
    <message>
        <source>Urm.Pag</source>
        <translation>Next.Page</translation>
    </message>
    <message>
        <source>Urm.Poz</source>
        <translation>Next.Pos</translation>
    </message>
    <message>
        <source>Tip Obiect</source>
        <translation>Object Type</translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Pozitia</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>Comenzi</name>
    <message>
        <source>Salveaza &amp;istoricul...</source>
        <translation>Save &amp;history...</translation>
    </message>
    <message>
        <source>Scrie istoricul memoriei intr-un fisier .trvxh
Salveaza istoricul</source>
        <translation>Write the memory&apos;s history to a .trvxh file
Save history</translation>
    </message>
    <message>
        <source>&amp;Exporta harta...</source>
        <translation>&amp;Export map...</translation>
    </message>
    <message>
        <source>Salveaza harta memoriei ca imagine PNG sau SVG
Exporta harta</source>
        <translation>Save the memory map as a PNG or SVG picture
Export map</translation>
    </message>
    <message>
        <source>&amp;Edit/Aloca</source>
        <translation>&amp;Edit/Allocate</translation>
    </message>
    <message>
        <source>Aloca Intreg</source>
        <translation>Allocate Integer</translation>
    </message>
    <message>
        <source>Adauga un obiect de tip Intreg
Adauga un obiect de tip Intreg</source>
        <translation>Add an object of type Integer
Add an object of type Integer</translation>
    </message>
    <message>
        <source>Aloca Real</source>
        <translation>Allocate Real</translation>
    </message>
    <message>
        <source>Aloca SirDeCaractere</source>
        <translation>Allocate String</translation>
    </message>
    <message>
        <source>Aloca Tablou</source>
        <translation>Allocate Array</translation>
    </message>
    <message>
        <source>Aloca Lista</source>
        <translation>Allocate List</translation>
    </message>
    <message>
        <source>Aloca tip aleator	Alt+A</source>
        <translation>Allocate random type	Alt+A</translation>
    </message>
    <message>
        <source>Adauga un obiect
Adauga un obiect</source>
        <translation>Add an object
Add an object</translation>
    </message>
    <message>
        <source>&amp;Edit/Obiect</source>
        <translation>&amp;Edit/Object</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Dealoca	Alt+D</source>
        <translation>Free	Alt+D</translation>
    </message>
    <message>
        <source>Istoric</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Arata sau ascunde istoricul memoriei
Istoric</source>
        <translation>Show or hide the memory&apos;s history
History</translation>
    </message>
    <message>
        <source>&amp;View/Limba</source>
        <translation>&amp;View/Language</translation>
    </message>
    <message>
        <source>Textele ferestrei in limba romana
Romana</source>
        <translation>The window&apos;s texts in Romanian
Romana</translation>
    </message>
    <message>
        <source>Textele ferestrei in limba engleza
English</source>
        <translation>The window&apos;s texts in English
English</translation>
    </message>
    <message>
        <source>Actualizare</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Actualizare (F5)
Actualizare</source>
        <translation>Refresh (F5)
Refresh</translation>
    </message>
    <message>
        <source>Memoria de la pasul anterior din istoric</source>
        <translation>The memory at the previous step of the history</translation>
    </message>
    <message>
        <source>Memoria de la pasul urmator din istoric</source>
        <translation>The memory at the next step of the history</translation>
    </message>
    <message>
        <source>Memoria de la inceputul istoricului</source>
        <translation>The memory at the start of the history</translation>
    </message>
    <message>
        <source>Memoria de acum</source>
        <translation>The present memory</translation>
    </message>
</context>
<context>
    <name>ImprimareSigura</name>
    <message>
        <source>%1 nu a putut fi imprimata pe
%2</source>
        <translation>%1 could not be printed on
%2</translation>
    </message>
</context>
<context>
    <name>Mesaje</name>
    <message>
        <source>Versiunea fisierului este incorecta</source>
        <translation>The file&apos;s version is wrong</translation>
    </message>
    <message>
        <source>Memorie insuficienta!</source>
        <translation>Not enough memory!</translation>
    </message>
    <message>
        <source>Nu este nici un obiect selectat!</source>
        <translation>No object is selected!</translation>
    </message>
    <message>
        <source>Nu este nici un element selectat!</source>
        <translation>No element is selected!</translation>
    </message>
</context>
<context>
    <name>Tipuri</name>
    <message>
        <source>Nefolosit</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>Intreg</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>SirDeCaractere</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Tablou</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
</context>
</TS>
