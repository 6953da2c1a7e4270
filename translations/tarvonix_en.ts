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
        <translation>memory and objects,</translation>
    </message>
    <message>
        <source>interfata si ninsoarea</source>
        <translation>interface and snowfall</translation>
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
    <name>CDialogExercitiuNou</name>
    <message>
        <source>Acesta nu este un fisier.</source>
        <translation>This is not a file.</translation>
    </message>
    <message>
        <source>Fisierul nu exista.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Fisierul are mai mult de %1 MiB.</source>
        <translation>The file is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>Fisierul nu este un istoric Tarvonix (.trvxh).</source>
        <translation>The file is not a Tarvonix history (.trvxh).</translation>
    </message>
    <message>
        <source>Exercitiu nou</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>&amp;Generat din samanta</source>
        <translation>&amp;Generated from a seed</translation>
    </message>
    <message>
        <source>Aceeasi samanta da acelasi exercitiu, si la tarvonix-cli exercise --seed</source>
        <translation>The same seed gives the same exercise, also with tarvonix-cli exercise --seed</translation>
    </message>
    <message>
        <source>&amp;Samanta:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>&amp;Pagini:</source>
        <translation>&amp;Pages:</translation>
    </message>
    <message>
        <source>&amp;Casute pe pagina:</source>
        <translation>&amp;Cells per page:</translation>
    </message>
    <message>
        <source>&amp;Numar de pasi:</source>
        <translation>&amp;Number of steps:</translation>
    </message>
    <message>
        <source>Tipuri:</source>
        <translation>Types:</translation>
    </message>
    <message>
        <source>Ponderile cererilor, ca la --mix: alloc (de la inceput), at (de la o casuta aleasa), free (elibereaza), text (un sir primeste alt text)</source>
        <translation>The weights of the requests, as with --mix: alloc (from the start), at (from a chosen cell), free (frees), text (a string gets another text)</translation>
    </message>
    <message>
        <source>&amp;Amestec:</source>
        <translation>&amp;Mix:</translation>
    </message>
    <message>
        <source>Dintr-un &amp;fisier de exercitiu sau istoric (.trvxh)</source>
        <translation>From an exercise or history &amp;file (.trvxh)</translation>
    </message>
    <message>
        <source>A&amp;lege...</source>
        <translation>C&amp;hoose...</translation>
    </message>
    <message>
        <source>Un raspuns gresit se poate &amp;incerca inca o data</source>
        <translation>A wrong answer may be &amp;tried once more</translation>
    </message>
    <message>
        <source>Incepe</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fisa PDF...</source>
        <translation>PDF sheet...</translation>
    </message>
    <message>
        <source>Fisa pentru clasa: harta de la inceput si cererile, cu loc pentru raspunsuri</source>
        <translation>A sheet for the class: the map at the start and the requests, with room for the answers</translation>
    </message>
    <message>
        <source>Exercitiu din fisier</source>
        <translation>Exercise from a file</translation>
    </message>
    <message>
        <source>Istoric Tarvonix (*.trvxh)</source>
        <translation>Tarvonix history (*.trvxh)</translation>
    </message>
    <message>
        <source>Alegeti fisierul exercitiului.</source>
        <translation>Choose the exercise&apos;s file.</translation>
    </message>
    <message>
        <source>Exercitiul nu se poate citi din
%1

%2</source>
        <translation>The exercise cannot be read from
%1

%2</translation>
    </message>
    <message>
        <source>Exercitiu: %1</source>
        <translation>Exercise: %1</translation>
    </message>
    <message>
        <source>Samanta trebuie sa fie un numar intreg intre 0 si 18446744073709551615.</source>
        <translation>The seed must be a whole number between 0 and 18446744073709551615.</translation>
    </message>
    <message>
        <source>Alegeti cel putin un tip de obiect.</source>
        <translation>Choose at least one type of object.</translation>
    </message>
    <message>
        <source>Exercitiu %1 (%2 x %3, %4 pasi)</source>
        <translation>Exercise %1 (%2 x %3, %4 steps)</translation>
    </message>
    <message>
        <source>Fisa pentru clasa</source>
        <translation>Sheet for the class</translation>
    </message>
    <message>
        <source>Fisa nu s-a putut scrie in
%1

%2

Fisierul de pe disc nu s-a schimbat.</source>
        <translation>The sheet could not be written to
%1

%2

The file on the disk was not changed.</translation>
    </message>
    <message>
        <source>exercitiu-%1.pdf</source>
        <translation>exercise-%1.pdf</translation>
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
    <name>CFereastraComparatie</name>
    <message>
        <source>Prima potrivire (first fit)</source>
        <translation>First fit</translation>
    </message>
    <message>
        <source>Urmatoarea potrivire (next fit)</source>
        <translation>Next fit</translation>
    </message>
    <message>
        <source>Cea mai buna potrivire (best fit)</source>
        <translation>Best fit</translation>
    </message>
    <message>
        <source>Cea mai rea potrivire (worst fit)</source>
        <translation>Worst fit</translation>
    </message>
    <message>
        <source>Compara strategiile</source>
        <translation>Compare strategies</translation>
    </message>
    <message>
        <source>Deschide istoric...</source>
        <translation>Open history...</translation>
    </message>
    <message>
        <source>Compara strategiile pe un istoric dintr-un fisier .trvxh</source>
        <translation>Compare the strategies on a history from a .trvxh file</translation>
    </message>
    <message>
        <source>Istoricul documentului</source>
        <translation>Document&apos;s history</translation>
    </message>
    <message>
        <source>Compara din nou pe istoricul documentului deschis</source>
        <translation>Compare again on the history of the open document</translation>
    </message>
    <message>
        <source>Exporta imaginea...</source>
        <translation>Export picture...</translation>
    </message>
    <message>
        <source>Salveaza comparatia ca imagine PNG sau SVG</source>
        <translation>Save the comparison as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>Imprima...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>libera</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Reda</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Trece prin pasi unul cate unul pana la ultimul; apasat din nou, se opreste</source>
        <translation>Goes through the steps one by one up to the last; pressed again, it stops</translation>
    </message>
    <message>
        <source>Pasul aratat; semnele rosii arata pasii la care strategiile nu sunt de acord</source>
        <translation>The step shown; the red marks show the steps at which the strategies disagree</translation>
    </message>
    <message>
        <source>Istoric din fisierul %1</source>
        <translation>History from the file %1</translation>
    </message>
    <message>
        <source>Istoricul documentului %1</source>
        <translation>History of the document %1</translation>
    </message>
    <message>
        <source>Nu este nici un istoric de comparat.</source>
        <translation>There is no history to compare.</translation>
    </message>
    <message>
        <source>La acest pas strategiile nu sunt de acord.</source>
        <translation>At this step the strategies disagree.</translation>
    </message>
    <message>
        <source>Pasul %1 din %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Pasul 0: inceputul, aceeasi memorie pentru toate strategiile</source>
        <translation>Step 0: the start, the same memory for every strategy</translation>
    </message>
    <message>
        <source>Asezat la pagina %1, pozitia %2</source>
        <translation>Placed at page %1, position %2</translation>
    </message>
    <message>
        <source>Refuzat: nu este loc pentru obiect</source>
        <translation>Refused: there is no room for the object</translation>
    </message>
    <message>
        <source>Sarit: obiectul a fost refuzat mai devreme</source>
        <translation>Skipped: the object was refused earlier</translation>
    </message>
    <message>
        <source>Inceputul</source>
        <translation>The start</translation>
    </message>
    <message>
        <source>Nimic de asezat la acest pas</source>
        <translation>Nothing to place at this step</translation>
    </message>
    <message>
        <source>Servite: %1, refuzate: %2</source>
        <translation>Served: %1, refused: %2</translation>
    </message>
    <message>
        <source>, sarite: %1</source>
        <translation>, skipped: %1</translation>
    </message>
    <message>
        <source>Casute libere: %1, zone libere: %2</source>
        <translation>Free cells: %1, free runs: %2</translation>
    </message>
    <message>
        <source>Cea mai lunga zona: %1, fragmentare externa: %2%</source>
        <translation>Longest run: %1, external fragmentation: %2%</translation>
    </message>
    <message>
        <source>Casute examinate: %1</source>
        <translation>Cells examined: %1</translation>
    </message>
    <message>
        <source>Strategiile sunt de acord la fiecare pas.</source>
        <translation>The strategies agree at every step.</translation>
    </message>
    <message>
        <source>Pasii la care strategiile nu sunt de acord: %1</source>
        <translation>Steps at which the strategies disagree: %1</translation>
    </message>
    <message>
        <source> si inca %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Deschide un istoric</source>
        <translation>Open a history</translation>
    </message>
    <message>
        <source>Istoric Tarvonix (*.trvxh)</source>
        <translation>Tarvonix history (*.trvxh)</translation>
    </message>
    <message>
        <source>Toate fisierele (*)</source>
        <translation>All Files (*)</translation>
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
        <source>Exporta comparatia</source>
        <translation>Export comparison</translation>
    </message>
    <message>
        <source>Comparatia nu a putut fi scrisa in fisierul
%1

%2</source>
        <translation>The comparison could not be written to the file
%1

%2</translation>
    </message>
    <message>
        <source>Comparatia</source>
        <translation>The comparison</translation>
    </message>
    <message>
        <source>comparatie</source>
        <translation>comparison</translation>
    </message>
    <message>
        <source>Acesta nu este un fisier.</source>
        <translation>This is not a file.</translation>
    </message>
    <message>
        <source>Pasul anterior la care strategiile nu sunt de acord</source>
        <translation>The step before where the strategies disagree</translation>
    </message>
    <message>
        <source>Pasul urmator la care strategiile nu sunt de acord</source>
        <translation>The next step where the strategies disagree</translation>
    </message>
    <message>
        <source>Inchide</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Inchide fereastra (Esc, Ctrl+W)</source>
        <translation>Closes the window (Esc, Ctrl+W)</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Opreste redarea la pasul aratat</source>
        <translation>Stops the replay at the step shown</translation>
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
    <message>
        <source>Legenda: %1, culoarea %2 (rosu %3, verde %4, albastru %5)</source>
        <translation>Legend: %1, colour %2 (red %3, green %4, blue %5)</translation>
    </message>
    <message>
        <source>Apasati pentru a alege alta culoare pentru acest tip</source>
        <translation>Press to choose another colour for this type</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Corect %1 din %2</source>
        <translation>Right %1 of %2</translation>
    </message>
</context>
<context>
    <name>CPanouExercitiu</name>
    <message>
        <source>Exercitiu</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>&amp;Nu incape</source>
        <translation>Does &amp;not fit</translation>
    </message>
    <message>
        <source>Obiectul nu gaseste loc in memorie</source>
        <translation>The object finds no room in the memory</translation>
    </message>
    <message>
        <source>&amp;Incearca din nou</source>
        <translation>&amp;Try again</translation>
    </message>
    <message>
        <source>Inca o incercare la aceeasi cerere</source>
        <translation>One more try at the same request</translation>
    </message>
    <message>
        <source>A&amp;rata raspunsul</source>
        <translation>Show the &amp;answer</translation>
    </message>
    <message>
        <source>Cererea se executa si raspunsul se arata</source>
        <translation>The request is carried out and the answer shown</translation>
    </message>
    <message>
        <source>&amp;Urmatoarea</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Cererea urmatoare</source>
        <translation>The next request</translation>
    </message>
    <message>
        <source>&amp;Salveaza rezumatul...</source>
        <translation>&amp;Save summary...</translation>
    </message>
    <message>
        <source>Rezumatul, ca fisier text</source>
        <translation>The summary, as a text file</translation>
    </message>
    <message>
        <source>Im&amp;prima rezumatul...</source>
        <translation>&amp;Print summary...</translation>
    </message>
    <message>
        <source>Rezumatul, pe hartie sau ca PDF</source>
        <translation>The summary, on paper or as PDF</translation>
    </message>
    <message>
        <source>Corect %1 din %2</source>
        <translation>Right %1 of %2</translation>
    </message>
    <message>
        <source>Exercitiul s-a terminat. %1.</source>
        <translation>The exercise is over. %1.</translation>
    </message>
    <message>
        <source>Rezumatul arata fiecare cerere cu raspunsul dat, cel corect si explicatia.</source>
        <translation>The summary shows each request with the answer given, the right one and the explanation.</translation>
    </message>
    <message>
        <source>Cererea %1 din %2</source>
        <translation>Request %1 of %2</translation>
    </message>
    <message>
        <source>Cererea s-a executat. Mergeti la urmatoarea.</source>
        <translation>The request was carried out. Go on to the next one.</translation>
    </message>
    <message>
        <source>Aceasta cerere nu aloca nimic: s-a executat fara intrebare.</source>
        <translation>This request allocates nothing: it was carried out without a question.</translation>
    </message>
    <message>
        <source>Corect: %1.</source>
        <translation>Right: %1.</translation>
    </message>
    <message>
        <source>Scorul numara doar prima incercare.</source>
        <translation>The score counts only the first try.</translation>
    </message>
    <message>
        <source>Gresit: ati ales %1.</source>
        <translation>Wrong: you chose %1.</translation>
    </message>
    <message>
        <source>Raspunsul corect: %1.</source>
        <translation>The right answer: %1.</translation>
    </message>
    <message>
        <source>&amp;Termina</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Salveaza rezumatul</source>
        <translation>Save summary</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>rezumat-exercitiu.txt</source>
        <translation>exercise-summary.txt</translation>
    </message>
    <message>
        <source>Rezumatul nu s-a putut salva.

%1
%2

Fisierul de pe disc nu s-a schimbat.</source>
        <translation>The summary could not be saved.

%1
%2

The file on the disk was not changed.</translation>
    </message>
    <message>
        <source>Rezumatul s-a salvat in %1</source>
        <translation>The summary was saved in %1</translation>
    </message>
    <message>
        <source>Rezumatul</source>
        <translation>The summary</translation>
    </message>
    <message>
        <source>Unde va fi prima casuta a obiectului? Faceti clic pe ea in harta, sau ajungeti la ea cu sagetile si apasati Enter ori Spatiu; daca nu are loc, apasati Nu incape.</source>
        <translation>Where will the object&apos;s first cell be? Click it on the map, or reach it with the arrows and press Enter or Space; if it has no room, press Does not fit.</translation>
    </message>
    <message>
        <source>Incercati inca o data (o casuta cu clic, Enter ori Spatiu, sau Nu incape), sau cereti raspunsul.</source>
        <translation>Try once more (a cell by a click, Enter or Space, or Does not fit), or ask for the answer.</translation>
    </message>
    <message>
        <source>A doua incercare: alegeti casuta cu clic, Enter ori Spatiu, sau apasati Nu incape.</source>
        <translation>Second try: choose the cell by a click, Enter or Space, or press Does not fit.</translation>
    </message>
</context>
<context>
    <name>CPanouIstoric</name>
    <message>
        <source>Istoric</source>
        <translation>History</translation>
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
        <source>Reia de aici</source>
        <translation>Resume from here</translation>
    </message>
    <message>
        <source>Memoria de la pasul aratat devine memoria de acum, ca pas nou</source>
        <translation>The memory of the step shown becomes the present memory, as a new step</translation>
    </message>
    <message>
        <source>Inceputul istoricului</source>
        <translation>The history&apos;s start</translation>
    </message>
    <message>
        <source>Pasul anterior</source>
        <translation>The step before</translation>
    </message>
    <message>
        <source>Pasul urmator</source>
        <translation>The next step</translation>
    </message>
    <message>
        <source>Memoria de acum</source>
        <translation>The present memory</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Opreste redarea la pasul aratat</source>
        <translation>Stops the replay at the step shown</translation>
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
    <message>
        <source>Opriti exercitiul?

Cererile ramase raman fara raspuns; rezumatul arata ce s-a raspuns pana acum.</source>
        <translation>Stop the exercise?

The requests left stay unanswered; the summary shows what was answered so far.</translation>
    </message>
    <message>
        <source>Exercitiul nu s-a terminat. Il parasiti?

Raspunsurile date pana acum se pierd.</source>
        <translation>The exercise is not finished. Leave it?

The answers given so far are lost.</translation>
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
    <message>
        <source>Harta memoriei</source>
        <translation>Memory map</translation>
    </message>
    <message>
        <source>O casuta pe octet, un rand pe pagina. Sagetile muta casuta aleasa, Enter modifica obiectul, Delete il dealoca, tasta Meniu deschide meniul casutei.</source>
        <translation>One cell per byte, one row per page. The arrows move the chosen cell, Enter modifies the object, Delete frees it, the Menu key opens the cell&apos;s menu.</translation>
    </message>
    <message>
        <source>Casuta aleasa a cererii: cautarea incepe aici</source>
        <translation>The request&apos;s chosen cell: the search starts here</translation>
    </message>
    <message>
        <source>Exercitiu</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Prima casuta a obiectului este &amp;aceasta</source>
        <translation>The object&apos;s first cell is t&amp;his one</translation>
    </message>
    <message>
        <source>&amp;Nu incape</source>
        <translation>Does &amp;not fit</translation>
    </message>
    <message>
        <source>&amp;Incearca din nou</source>
        <translation>&amp;Try again</translation>
    </message>
    <message>
        <source>A&amp;rata raspunsul</source>
        <translation>Show the &amp;answer</translation>
    </message>
    <message>
        <source>&amp;Termina</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>&amp;Urmatoarea</source>
        <translation>Ne&amp;xt</translation>
    </message>
</context>
<context>
    <name>Casute</name>
    <message>
        <source>adresa predecesorului: pozitia %1</source>
        <translation>address of the predecessor: position %1</translation>
    </message>
    <message>
        <source>adresa predecesorului: pagina %1</source>
        <translation>address of the predecessor: page %1</translation>
    </message>
    <message>
        <source>adresa succesorului: pozitia %1</source>
        <translation>address of the successor: position %1</translation>
    </message>
    <message>
        <source>adresa succesorului: pagina %1</source>
        <translation>address of the successor: page %1</translation>
    </message>
    <message>
        <source> (ultimul element)</source>
        <translation> (the last element)</translation>
    </message>
    <message>
        <source> (primul element)</source>
        <translation> (the first element)</translation>
    </message>
    <message>
        <source> (nu duce la un element de lista)</source>
        <translation> (does not lead to a list element)</translation>
    </message>
    <message>
        <source> (elementul de pe randul %1)</source>
        <translation> (the element on row %1)</translation>
    </message>
    <message>
        <source>Casuta libera, intr-o zona libera de %1</source>
        <translation>Free cell, in a free run of %1</translation>
    </message>
    <message>
        <source>Casuta libera, intr-o zona libera de %1 (pozitiile %2-%3)</source>
        <translation>Free cell, in a free run of %1 (positions %2-%3)</translation>
    </message>
    <message>
        <source>caracterul nul (codul %1)</source>
        <translation>the null character (code %1)</translation>
    </message>
    <message>
        <source>tab (codul %1)</source>
        <translation>tab (code %1)</translation>
    </message>
    <message>
        <source>linie noua (codul %1)</source>
        <translation>new line (code %1)</translation>
    </message>
    <message>
        <source>retur de car (codul %1)</source>
        <translation>carriage return (code %1)</translation>
    </message>
    <message>
        <source>spatiu (codul %1)</source>
        <translation>space (code %1)</translation>
    </message>
    <message>
        <source>spatiu neseparabil (codul %1)</source>
        <translation>no-break space (code %1)</translation>
    </message>
    <message>
        <source>cratima optionala (codul %1)</source>
        <translation>soft hyphen (code %1)</translation>
    </message>
    <message>
        <source>caracter de control (codul %1)</source>
        <translation>control character (code %1)</translation>
    </message>
    <message>
        <source>caracterul &apos;%1&apos; (codul %2)</source>
        <translation>the character &apos;%1&apos; (code %2)</translation>
    </message>
    <message>
        <source>valoarea %1</source>
        <translation>value %1</translation>
    </message>
    <message>
        <source>octetul terminal 0</source>
        <translation>the terminating byte 0</translation>
    </message>
    <message>
        <source>tablou fara dimensiune</source>
        <translation>array without a dimension</translation>
    </message>
    <message>
        <source>dimensiunea %1</source>
        <translation>dimension %1</translation>
    </message>
    <message>
        <source>componenta %1 = %2</source>
        <translation>component %1 = %2</translation>
    </message>
    <message>
        <source>Pagina %1, pozitia %2</source>
        <translation>Page %1, position %2</translation>
    </message>
    <message>
        <source>%1, randul %2 in lista obiectelor</source>
        <translation>%1, row %2 in the object list</translation>
    </message>
    <message>
        <source>Deplasament %1 din %2</source>
        <translation>Offset %1 of %2</translation>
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
        <translation>Addr.Pg</translation>
    </message>
    <message>
        <source>Adr.Poz</source>
        <translation>Addr.Pos</translation>
    </message>
    <message>
        <source>Pred.Pag</source>
        <translation>Prev.Pg</translation>
    </message>
    <message>
        <source>Pred.Poz</source>
        <translation>Prev.Pos</translation>
    </message>
    <message>
        <source>Urm.Pag</source>
        <translation>Next.Pg</translation>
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
    <message>
        <source>Exercitiu nou...</source>
        <translation>New exercise...</translation>
    </message>
    <message>
        <source>Un exercitiu: preziceti unde se aseaza fiecare obiect
Exercitiu nou</source>
        <translation>An exercise: predict where each object is placed
New exercise</translation>
    </message>
    <message>
        <source>Opreste exercitiul</source>
        <translation>Stop exercise</translation>
    </message>
    <message>
        <source>Opreste exercitiul inainte de ultima cerere
Opreste exercitiul</source>
        <translation>Stop the exercise before the last request
Stop exercise</translation>
    </message>
    <message>
        <source>Compara strategiile...</source>
        <translation>Compare strategies...</translation>
    </message>
    <message>
        <source>Reia istoricul cu prima, urmatoarea, cea mai buna si cea mai rea potrivire
Compara strategiile</source>
        <translation>Replay the history with first fit, next fit, best fit and worst fit
Compare strategies</translation>
    </message>
    <message>
        <source>&amp;View/Paleta</source>
        <translation>&amp;View/Palette</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Culorile obisnuite ale tipurilor
Standard</source>
        <translation>The types&apos; usual colours
Standard</translation>
    </message>
    <message>
        <source>Pentru daltonism</source>
        <translation>Colour-blind safe</translation>
    </message>
    <message>
        <source>Culori deosebite si pentru cine nu distinge rosul de verde, cu un semn pe fiecare tip
Pentru daltonism</source>
        <translation>Colours that differ also for those who cannot tell red from green, with a mark on each type
Colour-blind safe</translation>
    </message>
    <message>
        <source>Contrast mare</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Texte usor de citit pe fiecare casuta
Contrast mare</source>
        <translation>Easy-to-read texts on every cell
High contrast</translation>
    </message>
    <message>
        <source>Exercitiu</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Arata sau ascunde exercitiul si rezumatul lui
Exercitiu</source>
        <translation>Show or hide the exercise and its summary
Exercise</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>optiune necunoscuta %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>optiunea %1 este data de doua ori</source>
        <translation>the option %1 is given twice</translation>
    </message>
    <message>
        <source>optiunea %1 cere o valoare</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>Folosire:
  tarvonix-cli new FISIER PAGINI CASUTE [--force]
  tarvonix-cli alloc FISIER TIP [VALOARE] [--at PAGINA,POZITIE]
  tarvonix-cli alloc FISIER Tablou DIMENSIUNE [COMPONENTA...] [--at PAGINA,POZITIE]
  tarvonix-cli alloc FISIER Lista [VALOARE] (--before INDEX | --after INDEX)
  tarvonix-cli set FISIER INDEX VALOARE
  tarvonix-cli set FISIER INDEX K VALOARE
  tarvonix-cli free FISIER INDEX
  tarvonix-cli (new | alloc | set | free) ... --history ISTORIC
  tarvonix-cli list FISIER
  tarvonix-cli map FISIER
  tarvonix-cli check FISIER
  tarvonix-cli json FISIER
  tarvonix-cli diff FISIER_A FISIER_B
  tarvonix-cli replay ISTORIC FISIER [--until PAS] [--force]
  tarvonix-cli explain ISTORIC [PAS]
  tarvonix-cli compare ISTORIC [--strategies STRATEGII] [--json]
  tarvonix-cli exercise --seed N --pages PAGINI --cells CASUTE --steps PASI
               [--types TIP,...] [--mix FEL=PONDERE,...] EXERCITIU [--key CHEIE] [--force]
  tarvonix-cli grade EXERCITIU RASPUNSURI
  tarvonix-cli --help | -h
  tarvonix-cli --version
</source>
        <translation>Usage:
  tarvonix-cli new FILE PAGES CELLS [--force]
  tarvonix-cli alloc FILE TYPE [VALUE] [--at PAGE,POSITION]
  tarvonix-cli alloc FILE Tablou DIMENSION [COMPONENT...] [--at PAGE,POSITION]
  tarvonix-cli alloc FILE Lista [VALUE] (--before INDEX | --after INDEX)
  tarvonix-cli set FILE INDEX VALUE
  tarvonix-cli set FILE INDEX K VALUE
  tarvonix-cli free FILE INDEX
  tarvonix-cli (new | alloc | set | free) ... --history HISTORY
  tarvonix-cli list FILE
  tarvonix-cli map FILE
  tarvonix-cli check FILE
  tarvonix-cli json FILE
  tarvonix-cli diff FILE_A FILE_B
  tarvonix-cli replay HISTORY FILE [--until STEP] [--force]
  tarvonix-cli explain HISTORY [STEP]
  tarvonix-cli compare HISTORY [--strategies STRATEGIES] [--json]
  tarvonix-cli exercise --seed N --pages PAGES --cells CELLS --steps STEPS
               [--types TYPE,...] [--mix KIND=WEIGHT,...] EXERCISE [--key KEY] [--force]
  tarvonix-cli grade EXERCISE ANSWERS
  tarvonix-cli --help | -h
  tarvonix-cli --version
Any of them with --lang en: messages and help in English (scripts read the
Romanian ones, the default).
</translation>
    </message>
    <message>
        <source>TIP: Intreg, Real, SirDeCaractere, Tablou sau Lista, cu litere mari sau mici.
INDEX: randul obiectului in lista obiectelor, de la 0.
DIMENSIUNE: 1..32; un Tablou primeste cel mult atatea componente.
K: componenta (1..dimensiune) a unui Tablou pe care o schimba set.
Numerele negative sunt valori; dupa &quot;--&quot; orice argument este o valoare.
ISTORIC: un fisier de istoric, text cu cate un pas pe linie (tarvonix-cli(1)).
PAS: un pas al istoricului, de la 0 (inceputul).
new si replay nu inlocuiesc un fisier care exista decat cu --force.
--history ISTORIC: schimbarea devine un pas adaugat la ISTORIC; new il incepe,
celelalte il citesc si cer ca el sa duca exact la FISIER, sau il incep de la
FISIER daca nu exista. Se scrie intai FISIER, apoi ISTORIC.
replay scrie in FISIER memoria de dupa pasul PAS (implicit ultimul);
explain scrie fiecare pas (sau doar pasul PAS) si explicatia lui.
compare reia ISTORIC cu fiecare strategie de plasare (STRATEGII: first, next,
best, worst, despartite prin virgula; implicit toate) si scrie unde a plasat
fiecare obiectul (PAGINA,POZITIE sau - daca l-a refuzat), apoi cifrele finale.
alloc scrie &quot;INDEX PAGINA POZITIE&quot; al obiectului nou; list, map, check si json
descriu fisierul, explain istoricul; celelalte comenzi nu scriu nimic daca reusesc.
In list, map, diff si explain un sir are \\, \t, \n, \r si \xHH in locul lui \,
al caracterelor tab, linie noua, retur de car si al celorlalte coduri de control.
Cod de iesire: 0 reusit, 1 refuzat (mesajul pe stderr, fisierul neschimbat),
2 linie de comanda gresita (si un PAS in afara istoricului).
check: 0 documentul se citeste exact, 1 cu abateri (pe stdout, dupa &quot;ok:&quot;),
2 un fisier care nu poate fi citit (mesajul pe stderr).
diff compara doua documente obiect cu obiect si casuta cu casuta: 0 la fel,
1 diferite (diferentele pe stdout, A | B), 2 un fisier care nu poate fi citit.
exercise scrie in EXERCITIU un istoric fara rezultatele alocarilor, acelasi
pentru aceeasi samanta N (0..18446744073709551615); PASI: 2..200;
TIP,...: tipurile permise (implicit toate); FEL=PONDERE: alloc, at, free, text
cu ponderi 0..100 (implicit alloc=5,at=2,free=2,text=1); --key CHEIE scrie si
raspunsurile: text, Markdown (.md) sau HTML (.html, .htm).
exercise nu inlocuieste fisiere fara --force.
RASPUNSURI: cate o linie pentru fiecare alocare, PAGINA,POZITIE sau nu incape
(si nu încape); blancurile, literele mari, liniile goale si comentariile # nu
conteaza. Se citesc UTF-8, UTF-16 si codarile Windows-1250 si Latin-1.
grade: 0 toate corecte, 1 cel putin una gresita (raportul pe stdout),
2 un fisier care nu poate fi citit (mesajul pe stderr).
</source>
        <translation>TYPE: Intreg, Real, SirDeCaractere, Tablou or Lista (integer, real, string,
array, list element), in upper or lower case.
INDEX: the object&apos;s row in the object list, from 0.
DIMENSION: 1..32; a Tablou takes at most that many components.
K: the component (1..dimension) of a Tablou that set changes.
Negative numbers are values; after &quot;--&quot; every argument is a value.
HISTORY: a history file, text with one step a line (tarvonix-cli(1)).
STEP: a step of the history, from 0 (the start).
new and replay replace a file that exists only with --force.
--history HISTORY: the change becomes a step added to HISTORY; new starts it,
the others read it and ask that it lead exactly to FILE, or start it from
FILE if it does not exist. FILE is written first, then HISTORY.
replay writes into FILE the memory after step STEP (the last by default);
explain writes every step (or only step STEP) and its explanation.
compare replays HISTORY with each placement strategy (STRATEGIES: first, next,
best, worst, separated by commas; all by default) and writes where each
placed the object (PAGE,POSITION or - if it refused it), then the final figures.
alloc writes &quot;INDEX PAGE POSITION&quot; of the new object; list, map, check and json
describe the file, explain the history; the other commands write nothing when
they succeed.
In list, map, diff and explain a string has \\, \t, \n, \r and \xHH in place of \,
the tab, new line, carriage return and the other control characters.
Exit status: 0 success, 1 refused (the message on stderr, the file unchanged),
2 a wrong command line (and a STEP outside the history).
check: 0 the document reads exactly, 1 with deviations (on stdout, after &quot;ok:&quot;),
2 a file that cannot be read (the message on stderr).
diff compares two documents object by object and cell by cell: 0 the same,
1 different (the differences on stdout, A | B), 2 a file that cannot be read.
exercise writes into EXERCISE a history without the allocations&apos; results, the
same for the same seed N (0..18446744073709551615); STEPS: 2..200;
TYPE,...: the types allowed (all by default); KIND=WEIGHT: alloc, at, free, text
with weights 0..100 (alloc=5,at=2,free=2,text=1 by default); --key KEY also
writes the answers: text, Markdown (.md) or HTML (.html, .htm).
exercise does not replace files without --force.
ANSWERS: one line for each allocation, PAGE,POSITION or does not fit (nu incape,
with or without its i&apos;s hat); blanks, capitals, empty lines and # comments do
not matter. UTF-8, UTF-16 and the Windows-1250 and Latin-1 code pages are read.
grade: 0 all right, 1 at least one wrong (the report on stdout),
2 a file that cannot be read (the message on stderr).
explain tells the steps in English too; the files written (documents,
histories, exercises and their keys) keep their Romanian words.
</translation>
    </message>
    <message>
        <source>--force este doar pentru new, replay si exercise</source>
        <translation>--force is for new, replay and exercise only</translation>
    </message>
    <message>
        <source>--seed, --pages, --cells, --steps, --types, --mix si --key sunt doar pentru exercise</source>
        <translation>--seed, --pages, --cells, --steps, --types, --mix and --key are for exercise only</translation>
    </message>
    <message>
        <source>--until este doar pentru replay</source>
        <translation>--until is for replay only</translation>
    </message>
    <message>
        <source>--strategies si --json sunt doar pentru compare</source>
        <translation>--strategies and --json are for compare only</translation>
    </message>
    <message>
        <source>--history este doar pentru new, alloc, set si free</source>
        <translation>--history is for new, alloc, set and free only</translation>
    </message>
    <message>
        <source>--history cere alt fisier decat documentul</source>
        <translation>--history takes a file other than the document</translation>
    </message>
    <message>
        <source>lipseste comanda</source>
        <translation>the command is missing</translation>
    </message>
    <message>
        <source>comanda necunoscuta &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 trebuie sa fie un numar intreg, nu &quot;%2&quot;</source>
        <translation>%1 must be an integer, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>PAS trebuie sa fie intre 0 si %1, nu %2</source>
        <translation>STEP must be from 0 to %1, not %2</translation>
    </message>
    <message>
        <source>replay cere ISTORIC FISIER</source>
        <translation>replay takes HISTORY FILE</translation>
    </message>
    <message>
        <source>explain cere ISTORIC [PAS]</source>
        <translation>explain takes HISTORY [STEP]</translation>
    </message>
    <message>
        <source>INDEX</source>
        <translation>INDEX</translation>
    </message>
    <message>
        <source>%1: documentul a fost scris, dar pasul lui lipseste din istoric</source>
        <translation>%1: the document was written, but its step is missing from the history</translation>
    </message>
    <message>
        <source>--before si --after sunt doar pentru Lista</source>
        <translation>--before and --after are for Lista only</translation>
    </message>
    <message>
        <source>--before, --after si --at nu merg impreuna</source>
        <translation>--before, --after and --at do not go together</translation>
    </message>
    <message>
        <source>un element de lista primeste o singura valoare</source>
        <translation>a list element takes a single value</translation>
    </message>
    <message>
        <source>VALOARE</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>--at cere PAGINA,POZITIE, nu &quot;%1&quot;</source>
        <translation>--at takes PAGE,POSITION, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>new cere FISIER PAGINI CASUTE</source>
        <translation>new takes FILE PAGES CELLS</translation>
    </message>
    <message>
        <source>CASUTE</source>
        <translation>CELLS</translation>
    </message>
    <message>
        <source>PAGINI</source>
        <translation>PAGES</translation>
    </message>
    <message>
        <source>alloc cere FISIER TIP</source>
        <translation>alloc takes FILE TYPE</translation>
    </message>
    <message>
        <source>tip necunoscut &quot;%1&quot;</source>
        <translation>unknown type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un Tablou cere dimensiunea</source>
        <translation>a Tablou needs its dimension</translation>
    </message>
    <message>
        <source>un obiect de acest tip primeste o singura valoare</source>
        <translation>an object of this type takes a single value</translation>
    </message>
    <message>
        <source>DIMENSIUNE</source>
        <translation>DIMENSION</translation>
    </message>
    <message>
        <source>un Tablou de dimensiunea %1 are cel mult atatea componente</source>
        <translation>a Tablou of dimension %1 has at most that many components</translation>
    </message>
    <message>
        <source>set cere FISIER INDEX VALOARE</source>
        <translation>set takes FILE INDEX VALUE</translation>
    </message>
    <message>
        <source>pentru un Tablou, set cere FISIER INDEX K VALOARE</source>
        <translation>for a Tablou, set takes FILE INDEX K VALUE</translation>
    </message>
    <message>
        <source>set cere o singura valoare pentru acest obiect</source>
        <translation>set takes a single value for this object</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>free cere FISIER INDEX</source>
        <translation>free takes FILE INDEX</translation>
    </message>
    <message>
        <source>%1 cere doar FISIER</source>
        <translation>%1 takes only FILE</translation>
    </message>
    <message>
        <source>diff cere FISIER_A FISIER_B</source>
        <translation>diff takes FILE_A FILE_B</translation>
    </message>
    <message>
        <source>compare cere ISTORIC</source>
        <translation>compare takes HISTORY</translation>
    </message>
    <message>
        <source>strategie necunoscuta &quot;%1&quot; (first, next, best, worst)</source>
        <translation>unknown strategy &quot;%1&quot; (first, next, best, worst)</translation>
    </message>
    <message>
        <source>%1: fisierul este gol si nu contine nici un document</source>
        <translation>%1: the file is empty and holds no document</translation>
    </message>
    <message>
        <source>%1 trebuie sa fie un numar intreg intre %2 si %3, nu &quot;%4&quot;</source>
        <translation>%1 must be an integer from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>exercise cere %1</source>
        <translation>exercise takes %1</translation>
    </message>
    <message>
        <source>intrebarea %1: fara raspuns; corect: %2</source>
        <translation>question %1: no answer; right: %2</translation>
    </message>
    <message>
        <source>intrebarea %1: corect: %2</source>
        <translation>question %1: right: %2</translation>
    </message>
    <message>
        <source>intrebarea %1: gresit: ai raspuns &quot;%2&quot; (linia %3), care nu este PAGINA,POZITIE sau nu incape; corect: %4</source>
        <translation>question %1: wrong: you answered &quot;%2&quot; (line %3), which is neither PAGE,POSITION nor &quot;does not fit&quot;; right: %4</translation>
    </message>
    <message>
        <source>intrebarea %1: gresit: ai raspuns &quot;%2&quot; (linia %3); corect: %4</source>
        <translation>question %1: wrong: you answered &quot;%2&quot; (line %3); right: %4</translation>
    </message>
    <message>
        <source>exercise cere --seed N --pages P --cells C --steps K FISIER</source>
        <translation>exercise takes --seed N --pages P --cells C --steps K FILE</translation>
    </message>
    <message>
        <source>--key cere alt fisier decat exercitiul</source>
        <translation>--key takes a file other than the exercise</translation>
    </message>
    <message>
        <source>%1: exercitiul a fost scris, dar cheia lui nu</source>
        <translation>%1: the exercise was written, but its key was not</translation>
    </message>
    <message>
        <source>grade cere EXERCITIU RASPUNSURI</source>
        <translation>grade takes EXERCISE ANSWERS</translation>
    </message>
    <message>
        <source>Raspunsuri in plus: %1, de la linia %2</source>
        <translation>Answers too many: %1, from line %2</translation>
    </message>
    <message>
        <source>Corect %1 din %2</source>
        <translation>Right %1 of %2</translation>
    </message>
    <message>
        <source>fisierul nu poate fi deschis</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>fisierul nu poate fi citit</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>%1: fisierul exista deja si nu a fost inlocuit; --force il inlocuieste</source>
        <translation>%1: the file exists already and was not replaced; --force replaces it</translation>
    </message>
    <message>
        <source>%1: numele fisierului nu este UTF-8; fisierul nu a fost scris</source>
        <translation>%1: the file&apos;s name is not UTF-8; the file was not written</translation>
    </message>
    <message>
        <source>%1: fisierul nu poate fi scris; a ramas cum era (%2)</source>
        <translation>%1: the file cannot be written; it was left as it was (%2)</translation>
    </message>
    <message>
        <source>%1: istoricul nu duce la documentul %2 asa cum este acum; nu s-a scris nimic</source>
        <translation>%1: the history does not lead to the document %2 as it is now; nothing was written</translation>
    </message>
    <message>
        <source>%1: pasul nu poate fi adaugat; nu s-a scris nimic</source>
        <translation>%1: the step cannot be added; nothing was written</translation>
    </message>
    <message>
        <source>%1: pasul nu poate fi adaugat (%2); nu s-a scris nimic</source>
        <translation>%1: the step cannot be added (%2); nothing was written</translation>
    </message>
    <message>
        <source>--lang cere ro sau en, nu &quot;%1&quot;</source>
        <translation>--lang takes ro or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>iesirea nu poate fi scrisa</source>
        <translation>the output cannot be written</translation>
    </message>
</context>
<context>
    <name>Corectare</name>
    <message>
        <source>fisierul are mai mult de %1 MiB; raspunsurile nu sunt atat de multe</source>
        <translation>the file is larger than %1 MiB; answers are not that many</translation>
    </message>
    <message>
        <source>fisierul incepe ca un text UTF-16, dar nu este unul</source>
        <translation>the file starts as UTF-16 text, but is not one</translation>
    </message>
    <message>
        <source>linia are un octet 0; nu este text</source>
        <translation>the line has a 0 byte; it is not text</translation>
    </message>
    <message>
        <source>linia are caracterul de control %1; nu este text</source>
        <translation>the line has the control character %1; it is not text</translation>
    </message>
    <message>
        <source>linia %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>Exercitiu</name>
    <message>
        <source>pagina %1, pozitia %2</source>
        <translation>page %1, position %2</translation>
    </message>
    <message>
        <source>obiectul %1 (%2)</source>
        <translation>object %1 (%2)</translation>
    </message>
    <message>
        <source>obiectul %1</source>
        <translation>object %1</translation>
    </message>
    <message>
        <source>Aloca %1 (%2), legat inainte de %3; cautarea incepe de la inceputul memoriei.</source>
        <translation>Allocate %1 (%2), linked before %3; the search starts at the start of the memory.</translation>
    </message>
    <message>
        <source>Aloca %1 (%2), legat dupa %3; cautarea incepe de la inceputul memoriei.</source>
        <translation>Allocate %1 (%2), linked after %3; the search starts at the start of the memory.</translation>
    </message>
    <message>
        <source>Aloca %1 (%2), de la casuta aleasa: %3.</source>
        <translation>Allocate %1 (%2), from the chosen cell: %3.</translation>
    </message>
    <message>
        <source>Aloca %1 (%2).</source>
        <translation>Allocate %1 (%2).</translation>
    </message>
    <message>
        <source>Sirul din %1 primeste textul %2 (%3): sirul nou se aseaza ca obiect nou, cat timp cel vechi isi tine casutele.</source>
        <translation>The string of %1 gets the text %2 (%3): the new string is placed as a new object while the old one keeps its cells.</translation>
    </message>
    <message>
        <source>Valoarea din %1 devine %2.</source>
        <translation>The value of %1 becomes %2.</translation>
    </message>
    <message>
        <source>Componenta %1 din %2 devine %3.</source>
        <translation>Component %1 of %2 becomes %3.</translation>
    </message>
    <message>
        <source>Elibereaza %1.</source>
        <translation>Free %1.</translation>
    </message>
    <message>
        <source>Memoria revine la starea de dupa pasul %1.</source>
        <translation>The memory goes back to its state after step %1.</translation>
    </message>
    <message>
        <source>nu incape</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>Corect %1 din %2 (%3 in exercitiu)</source>
        <translation>Right %1 of %2 (%3 in the exercise)</translation>
    </message>
    <message>
        <source>Raspunsul dat: niciunul</source>
        <translation>Answer given: none</translation>
    </message>
    <message>
        <source>Raspunsul dat: %1 (corect)</source>
        <translation>Answer given: %1 (right)</translation>
    </message>
    <message>
        <source>Raspunsul dat: %1 (gresit)</source>
        <translation>Answer given: %1 (wrong)</translation>
    </message>
    <message>
        <source>A doua incercare: %1 (corect)</source>
        <translation>Second try: %1 (right)</translation>
    </message>
    <message>
        <source>A doua incercare: %1 (gresit)</source>
        <translation>Second try: %1 (wrong)</translation>
    </message>
    <message>
        <source>Raspunsul a fost aratat.</source>
        <translation>The answer was shown.</translation>
    </message>
    <message>
        <source>Raspunsul corect: %1</source>
        <translation>The right answer: %1</translation>
    </message>
    <message>
        <source>Fara intrebare: nu plaseaza nimic.</source>
        <translation>No question: it places nothing.</translation>
    </message>
    <message>
        <source>Nu s-a ajuns la ea.</source>
        <translation>Not reached.</translation>
    </message>
    <message>
        <source>O pagina de %1 nu poate primi niciun obiect de tipurile alese: cel mai mic, %2, are %3.</source>
        <translation>A page of %1 can take no object of the types chosen: the smallest, %2, has %3.</translation>
    </message>
    <message>
        <source>--mix cere FEL=PONDERE,... cu FEL alloc, at, free sau text, nu &quot;%1&quot;</source>
        <translation>--mix takes KIND=WEIGHT,... with KIND alloc, at, free or text, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--mix: ponderea lui %1 trebuie sa fie intre 0 si %2, nu &quot;%3&quot;</source>
        <translation>--mix: the weight of %1 must be from 0 to %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--mix: %1 este dat de doua ori</source>
        <translation>--mix: %1 is given twice</translation>
    </message>
    <message>
        <source>--mix: alloc si at nu pot fi amandoua 0</source>
        <translation>--mix: alloc and at cannot both be 0</translation>
    </message>
    <message>
        <source>--types: tip necunoscut &quot;%1&quot;</source>
        <translation>--types: unknown type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--types: %1 este dat de doua ori</source>
        <translation>--types: %1 is given twice</translation>
    </message>
</context>
<context>
    <name>Explicatii</name>
    <message>
        <source>Se cere un obiect %1 de %2.</source>
        <translation>Asked for: %1 of %2.</translation>
    </message>
    <message>
        <source>Cautarea incepe de la inceputul memoriei (pagina 0, pozitia 0) si trece prin pagini pe rand, pe fiecare de la pozitia 0.</source>
        <translation>The search starts at the start of the memory (page 0, position 0) and goes through the pages in turn, each from position 0.</translation>
    </message>
    <message>
        <source>Cautarea incepe de la casuta aleasa (pagina %1, pozitia %2): pe pagina %1 si pe cele de dupa ea, fiecare de la pozitia %2; casutele dinaintea ei nu sunt folosite.</source>
        <translation>The search starts at the chosen cell (page %1, position %2): on page %1 and on those after it, each from position %2; the cells before it are not used.</translation>
    </message>
    <message>
        <source> Casuta aleasa nu este in memorie.</source>
        <translation> The chosen cell is not in the memory.</translation>
    </message>
    <message>
        <source>pagina %1: are %2, mai putine decat %3; un obiect nu trece de pe o pagina pe alta</source>
        <translation>page %1: has %2, fewer than %3; an object does not run from one page into another</translation>
    </message>
    <message>
        <source>pagina %1: de la pozitia %2 mai sunt %3 pana la capatul paginii, trebuie %4</source>
        <translation>page %1: from position %2 there are %3 left up to the end of the page, %4 are needed</translation>
    </message>
    <message>
        <source>pagina %1: zona libera de la pozitia %2 are %3, trebuie %4</source>
        <translation>page %1: the free run from position %2 has %3, %4 are needed</translation>
    </message>
    <message>
        <source>pagina %1: de la pozitia %2 sunt %3 libere la rand: obiectul se aseaza la pagina %1, pozitia %2.</source>
        <translation>page %1: from position %2 there are %3 free in a row: the object is placed at page %1, position %2.</translation>
    </message>
    <message>
        <source>Nu incape: nicio zona cautata nu are %1 libere la rand.</source>
        <translation>Does not fit: no run searched has %1 free in a row.</translation>
    </message>
    <message>
        <source>pagina %1: are %2, mai putin decat %3; un obiect nu trece de pe o pagina pe alta</source>
        <translation>page %1: has %2, fewer than %3; an object does not run from one page into another</translation>
    </message>
    <message>
        <source>pagina %1: de la pozitia %2 mai este %3 pana la capatul paginii, trebuie %4</source>
        <translation>page %1: from position %2 there is %3 left up to the end of the page, %4 are needed</translation>
    </message>
    <message>
        <source>pagina %1: de la pozitia %2 este %3 libera: obiectul se aseaza la pagina %1, pozitia %2.</source>
        <translation>page %1: from position %2 there is %3 free: the object is placed at page %1, position %2.</translation>
    </message>
    <message>
        <source>Nu incape: nicio zona cautata nu are %1 libera.</source>
        <translation>Does not fit: no run searched has %1 free.</translation>
    </message>
</context>
<context>
    <name>FisaExercitiu</name>
    <message>
        <source>Nume: ______________________________    Data: ______________</source>
        <translation>Name: ______________________________    Date: ______________</translation>
    </message>
    <message>
        <source>Memoria de la inceput: %1 pagini de %2 casute; pozitiile sunt deasupra casutelor, paginile in stanga. Pentru fiecare cerere de alocare scrieti pagina si pozitia primei casute a obiectului (de exemplu 1,4) sau &quot;nu incape&quot;.</source>
        <translation>The memory at the start: %1 pages of %2 cells; the positions are above the cells, the pages on the left. For each allocation request write the page and the position of the object&apos;s first cell (for example 1,4) or &quot;does not fit&quot;.</translation>
    </message>
    <message>
        <source>Raspuns: ______________________</source>
        <translation>Answer: ______________________</translation>
    </message>
    <message>
        <source>Memoria de la inceput:</source>
        <translation>The memory at the start:</translation>
    </message>
    <message>
        <source>Cererea</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Raspunsul dat</source>
        <translation>Answer given</translation>
    </message>
    <message>
        <source>Raspunsul corect</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>niciunul</source>
        <translation>none</translation>
    </message>
    <message>
        <source> (aratat)</source>
        <translation> (shown)</translation>
    </message>
    <message>
        <source>, apoi </source>
        <translation>, then </translation>
    </message>
</context>
<context>
    <name>FisierDocument</name>
    <message>
        <source>format necunoscut</source>
        <translation>unknown format</translation>
    </message>
    <message>
        <source>fisierul se termina in mijlocul datelor (octetul %1)</source>
        <translation>the file ends in the middle of the data (byte %1)</translation>
    </message>
    <message>
        <source>sir de %1 caractere mai lung decat restul fisierului (octetul %2)</source>
        <translation>a string of %1 characters longer than the rest of the file (byte %2)</translation>
    </message>
    <message>
        <source>inregistrarea %1 are tipul necunoscut %2</source>
        <translation>record %1 has the unknown type %2</translation>
    </message>
    <message>
        <source>memorie de %1 pagini de %2 casute</source>
        <translation>a memory of %1 pages of %2 cells</translation>
    </message>
    <message>
        <source>tablou cu dimensiunea negativa %1</source>
        <translation>an array with the negative dimension %1</translation>
    </message>
    <message>
        <source>tablou de %1 componente mai lung decat restul fisierului</source>
        <translation>an array of %1 components longer than the rest of the file</translation>
    </message>
</context>
<context>
    <name>FisierIstoric</name>
    <message>
        <source>\x cere doua cifre hexazecimale</source>
        <translation>\x takes two hexadecimal digits</translation>
    </message>
    <message>
        <source>secventa necunoscuta \%1</source>
        <translation>unknown escape \%1</translation>
    </message>
    <message>
        <source>ghilimelele nu se inchid</source>
        <translation>the quotes do not close</translation>
    </message>
    <message>
        <source>linia are mai mult de %1 de cuvinte</source>
        <translation>the line has more than %1 words</translation>
    </message>
    <message>
        <source>linia are mai mult de %1 de octeti</source>
        <translation>the line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>linia are un octet 0; nu este text</source>
        <translation>the line has a 0 byte; it is not text</translation>
    </message>
    <message>
        <source>%1 trebuie sa fie un numar intreg, nu %2</source>
        <translation>%1 must be an integer, not %2</translation>
    </message>
    <message>
        <source>%1 trebuie sa fie intre %2 si %3, nu %4</source>
        <translation>%1 must be from %2 to %3, not %4</translation>
    </message>
    <message>
        <source>valoarea trebuie sa fie un numar real, nu %1</source>
        <translation>the value must be a real number, not %1</translation>
    </message>
    <message>
        <source>un sir are cel mult %1 de caractere</source>
        <translation>a string has at most %1 characters</translation>
    </message>
    <message>
        <source>documentul nu este scris corect in base64</source>
        <translation>the document is not written correctly in base64</translation>
    </message>
    <message>
        <source>documentul din istoric nu se poate citi</source>
        <translation>the document in the history cannot be read</translation>
    </message>
    <message>
        <source>documentul din istoric nu se poate citi: %1</source>
        <translation>the document in the history cannot be read: %1</translation>
    </message>
    <message>
        <source>nu este un istoric Tarvonix: prima linie trebuie sa fie &quot;%1&quot;</source>
        <translation>not a Tarvonix history: the first line must be &quot;%1&quot;</translation>
    </message>
    <message>
        <source>versiunea istoricului (%1) nu este cunoscuta; se citeste versiunea %2</source>
        <translation>the history&apos;s version (%1) is not known; version %2 is read</translation>
    </message>
    <message>
        <source>dupa versiune vine &quot;memorie PAGINI CASUTE&quot; sau &quot;document BASE64&quot;</source>
        <translation>after the version comes &quot;memorie PAGES CELLS&quot; or &quot;document BASE64&quot;</translation>
    </message>
    <message>
        <source>istoricul are mai mult de %1 de pasi</source>
        <translation>the history has more than %1 steps</translation>
    </message>
    <message>
        <source>lipseste comanda</source>
        <translation>the command is missing</translation>
    </message>
    <message>
        <source>istoricul revine de mai mult de %1 de ori</source>
        <translation>the history goes back more than %1 times</translation>
    </message>
    <message>
        <source>doar o alocare sau un sir nou are un rezultat dupa -&gt;</source>
        <translation>only an allocation or a new string has a result after -&gt;</translation>
    </message>
    <message>
        <source>pasul %1 a dat %2, dar fisierul spune %3; istoricul nu duce la aceeasi memorie</source>
        <translation>step %1 gave %2, but the file says %3; the history does not lead to the same memory</translation>
    </message>
    <message>
        <source>pasul nu se poate face: %1</source>
        <translation>the step cannot be done: %1</translation>
    </message>
    <message>
        <source>fisierul este gol: nu este un istoric Tarvonix</source>
        <translation>the file is empty: it is not a Tarvonix history</translation>
    </message>
    <message>
        <source>istoricul nu spune de la ce memorie porneste</source>
        <translation>the history does not say what memory it starts from</translation>
    </message>
    <message>
        <source>linia %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>fisierul are mai mult de %1 MiB; un istoric nu este atat de mare</source>
        <translation>the file is larger than %1 MiB; a history is not that large</translation>
    </message>
    <message>
        <source>dupa -&gt; vine INDEX PAGINA POZITIE sau &quot;nu incape&quot;</source>
        <translation>after -&gt; comes INDEX PAGE POSITION or &quot;nu incape&quot;</translation>
    </message>
    <message>
        <source>%1 cere o valoare</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 apare de doua ori</source>
        <translation>%1 appears twice</translation>
    </message>
    <message>
        <source>optiune necunoscuta %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>nu exista obiectul %1 (sunt %2)</source>
        <translation>there is no object %1 (there are %2)</translation>
    </message>
    <message>
        <source>--before si --after sunt doar pentru Lista</source>
        <translation>--before and --after are for Lista only</translation>
    </message>
    <message>
        <source>--before, --after, --at si --random nu merg impreuna</source>
        <translation>--before, --after, --at and --random do not go together</translation>
    </message>
    <message>
        <source>obiectul %1 nu este un element de lista</source>
        <translation>object %1 is not a list element</translation>
    </message>
    <message>
        <source>--at cere PAGINA,POZITIE, nu %1</source>
        <translation>--at takes PAGE,POSITION, not %1</translation>
    </message>
    <message>
        <source>un Tablou cere dimensiunea</source>
        <translation>a Tablou needs its dimension</translation>
    </message>
    <message>
        <source>un Tablou de dimensiunea %1 are cel mult atatea componente</source>
        <translation>a Tablou of dimension %1 has at most that many components</translation>
    </message>
    <message>
        <source>alloc cere TIP</source>
        <translation>alloc takes TYPE</translation>
    </message>
    <message>
        <source>tip necunoscut %1</source>
        <translation>unknown type %1</translation>
    </message>
    <message>
        <source>un obiect de acest tip primeste o singura valoare</source>
        <translation>an object of this type takes a single value</translation>
    </message>
    <message>
        <source>set cere INDEX VALOARE</source>
        <translation>set takes INDEX VALUE</translation>
    </message>
    <message>
        <source>obiectul %1 este un tablou: set cere INDEX K VALOARE</source>
        <translation>object %1 is an array: set takes INDEX K VALUE</translation>
    </message>
    <message>
        <source>free cere INDEX</source>
        <translation>free takes INDEX</translation>
    </message>
    <message>
        <source>revert cere PAS</source>
        <translation>revert takes STEP</translation>
    </message>
    <message>
        <source>optiunile sunt doar pentru alloc</source>
        <translation>the options are for alloc only</translation>
    </message>
    <message>
        <source>comanda necunoscuta %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>nu incape</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>obiectul %1 la pagina %2, pozitia %3</source>
        <translation>object %1 at page %2, position %3</translation>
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
    <name>Intrare</name>
    <message>
        <source>Caracterul &quot;%1&quot; nu se poate pastra intr-un octet, deci nu poate ocupa o singura casuta. Folositi literele alfabetului romanesc, cifre si semnele obisnuite.</source>
        <translation>The character &quot;%1&quot; cannot be kept in one byte, so it cannot take a single cell. Use the letters of the Romanian alphabet, digits and the usual signs.</translation>
    </message>
</context>
<context>
    <name>Istoric</name>
    <message>
        <source>intreg</source>
        <translation>integer</translation>
    </message>
    <message>
        <source>real</source>
        <translation>real</translation>
    </message>
    <message>
        <source>sir de caractere</source>
        <translation>string</translation>
    </message>
    <message>
        <source>tablou</source>
        <translation>array</translation>
    </message>
    <message>
        <source>element de lista</source>
        <translation>list element</translation>
    </message>
    <message>
        <source>obiect</source>
        <translation>object</translation>
    </message>
    <message>
        <source>pagina %1, pozitia %2</source>
        <translation>page %1, position %2</translation>
    </message>
    <message>
        <source>Memorie noua: %1 de %2.</source>
        <translation>New memory: %1 of %2.</translation>
    </message>
    <message>
        <source>Document deschis: %1 de %2, %3.</source>
        <translation>Document opened: %1 of %2, %3.</translation>
    </message>
    <message>
        <source>De aici incepe istoricul; fiecare schimbare a memoriei este un pas.</source>
        <translation>The history starts here; every change of the memory is a step.</translation>
    </message>
    <message>
        <source>obiectul %1 (%2 la %3, %4)</source>
        <translation>object %1 (%2 at %3, %4)</translation>
    </message>
    <message>
        <source>obiectul %1</source>
        <translation>object %1</translation>
    </message>
    <message>
        <source>Un element nou de lista se leaga inainte de elementul %1; locul lui se cauta de la inceputul memoriei, fara casuta aleasa.</source>
        <translation>A new list element is linked before element %1; its place is searched for from the start of the memory, without a chosen cell.</translation>
    </message>
    <message>
        <source>Un element nou de lista se leaga dupa elementul %1; locul lui se cauta de la inceputul memoriei, fara casuta aleasa.</source>
        <translation>A new list element is linked after element %1; its place is searched for from the start of the memory, without a chosen cell.</translation>
    </message>
    <message>
        <source>Alocare aleatoare: tipul si valoarea au fost trase la intamplare.</source>
        <translation>Random allocation: the type and the value were drawn at random.</translation>
    </message>
    <message>
        <source>Obiectul devine obiectul %1 din lista obiectelor.</source>
        <translation>The object becomes object %1 of the object list.</translation>
    </message>
    <message>
        <source>Legaturile vecinilor lui din lista arata acum spre el.</source>
        <translation>The links of its neighbours in the list now point to it.</translation>
    </message>
    <message>
        <source>Sirul din %1 primeste textul %2. Un sir nu isi schimba locul pe loc: textul nou se aseaza ca obiect nou, cat timp cel vechi isi tine casutele, si abia apoi cel vechi se elibereaza.</source>
        <translation>The string of %1 gets the text %2. A string does not change in place: the new text is placed as a new object while the old one keeps its cells, and only then is the old one freed.</translation>
    </message>
    <message>
        <source>Sirul vechi se elibereaza; sirul nou devine obiectul %1 din lista obiectelor.</source>
        <translation>The old string is freed; the new string becomes object %1 of the object list.</translation>
    </message>
    <message>
        <source>Sirul vechi isi pastreaza textul si locul.</source>
        <translation>The old string keeps its text and its place.</translation>
    </message>
    <message>
        <source>Valoarea din %1 devine %2; obiectul ramane pe loc.</source>
        <translation>The value of %1 becomes %2; the object stays in place.</translation>
    </message>
    <message>
        <source>Componenta %1 din %2 devine %3; tabloul ramane pe loc.</source>
        <translation>Component %1 of %2 becomes %3; the array stays in place.</translation>
    </message>
    <message>
        <source>Se elibereaza %1; casutele lui devin libere.</source>
        <translation>%1 is freed; its cells become free.</translation>
    </message>
    <message>
        <source>Elementul iese din lista lui: vecinii lui se leaga intre ei.</source>
        <translation>The element leaves its list: its neighbours are linked to each other.</translation>
    </message>
    <message>
        <source>Obiectele de dupa el in lista obiectelor coboara cu un loc.</source>
        <translation>The objects after it in the object list move down one place.</translation>
    </message>
    <message>
        <source>Memoria revine la starea de dupa pasul %1. Pasii de dupa el raman in istoric.</source>
        <translation>The memory goes back to its state after step %1. The steps after it stay in the history.</translation>
    </message>
    <message>
        <source>: nu incape</source>
        <translation>: does not fit</translation>
    </message>
    <message>
        <source> la %1</source>
        <translation> at %1</translation>
    </message>
    <message>
        <source>Memorie noua, %1 x %2</source>
        <translation>New memory, %1 x %2</translation>
    </message>
    <message>
        <source>Document deschis, %1 x %2</source>
        <translation>Document opened, %1 x %2</translation>
    </message>
    <message>
        <source>Aloca aleator %1%2</source>
        <translation>Allocate random %1%2</translation>
    </message>
    <message>
        <source>Adauga %1%2</source>
        <translation>Add %1%2</translation>
    </message>
    <message>
        <source> (inainte de obiectul %1)</source>
        <translation> (before object %1)</translation>
    </message>
    <message>
        <source> (dupa obiectul %1)</source>
        <translation> (after object %1)</translation>
    </message>
    <message>
        <source>Modifica sirul %1, mutat%2</source>
        <translation>Modify string %1, moved%2</translation>
    </message>
    <message>
        <source>Modifica sirul %1%2</source>
        <translation>Modify string %1%2</translation>
    </message>
    <message>
        <source>Modifica %1 %2 = %3</source>
        <translation>Modify %1 %2 = %3</translation>
    </message>
    <message>
        <source>Modifica tablou %1[%2] = %3</source>
        <translation>Modify array %1[%2] = %3</translation>
    </message>
    <message>
        <source>Elibereaza %1 %2</source>
        <translation>Free %1 %2</translation>
    </message>
    <message>
        <source>Revenire la pasul %1</source>
        <translation>Back to step %1</translation>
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
    <name>Statistici</name>
    <message>
        <source>Ocupat %1/%2 · Liber %3</source>
        <translation>Taken %1/%2 · Free %3</translation>
    </message>
    <message>
        <source>Ocupat %1/%2 · Liber %3 in %4 · cea mai lunga %5</source>
        <translation>Taken %1/%2 · Free %3 in %4 · longest %5</translation>
    </message>
    <message>
        <source>Nu incape: %1 are %2, mai mult decat o pagina (%3)</source>
        <translation>Does not fit: %1 takes %2, more than a page (%3)</translation>
    </message>
    <message>
        <source>Nu incape: %1 are %2, cea mai lunga zona libera are %3</source>
        <translation>Does not fit: %1 takes %2, the longest free run has %3</translation>
    </message>
    <message>
        <source>Nu incape: %1 are %2, cea mai lunga zona libera de la casuta aleasa (pagina %3, pozitia %4) are %5</source>
        <translation>Does not fit: %1 takes %2, the longest free run from the chosen cell (page %3, position %4) has %5</translation>
    </message>
</context>
<context>
    <name>Substantive</name>
    <message>
        <source>casuta</source>
        <translation>cell</translation>
    </message>
    <message>
        <source>casute</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>octet</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>octeti</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>pagina</source>
        <translation>page</translation>
    </message>
    <message>
        <source>pagini</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>obiect</source>
        <translation>object</translation>
    </message>
    <message>
        <source>obiecte</source>
        <translation>objects</translation>
    </message>
    <message>
        <source>zona</source>
        <translation>run</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>runs</translation>
    </message>
    <message>
        <source>intrebare</source>
        <translation>question</translation>
    </message>
    <message>
        <source>intrebari</source>
        <translation>questions</translation>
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
<context>
    <name>VitezaRedare</name>
    <message>
        <source>1 pas/s</source>
        <translation>1 step/s</translation>
    </message>
    <message>
        <source>%1 pasi/s</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>Cati pasi pe secunda reda</source>
        <translation>How many steps a second it replays</translation>
    </message>
</context>
</TS>
