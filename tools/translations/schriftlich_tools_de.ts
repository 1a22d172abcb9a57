<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Check</name>
    <message>
        <source>&apos;%1&apos;: a division with a comma needs --layout school or short</source>
        <translation>„%1“: eine Division mit Komma braucht --layout school oder short</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>TEXT1</source>
        <translation>TEXT1</translation>
    </message>
    <message>
        <source>TEXT2</source>
        <translation>TEXT2</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>subtraction: unbundle (default) or complement</source>
        <translation>Subtraktion: unbundle (Entbündeln, Vorgabe) oder complement
(Ergänzen)</translation>
    </message>
    <message>
        <source>--method takes unbundle or complement</source>
        <translation>--method nimmt unbundle oder complement</translation>
    </message>
    <message>
        <source>division: with remainder, &quot;17 : 5 = 3 Rest 2&quot;</source>
        <translation>Division: mit Rest, „17 : 5 = 3 Rest 2“</translation>
    </message>
    <message>
        <source>the answer is right</source>
        <translation>die Antwort ist richtig</translation>
    </message>
    <message>
        <source>an operand was refused</source>
        <translation>eine Zahl wurde abgelehnt; die Meldung steht auf der Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>usage error, also an answer that is no number</source>
        <translation>falscher Aufruf, auch eine Antwort, die keine Zahl ist</translation>
    </message>
    <message>
        <source>the verdict could not be written</source>
        <translation>das Urteil konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the answer is wrong</source>
        <translation>die Antwort ist falsch</translation>
    </message>
    <message>
        <source>--answer: &apos;%1&apos; is no answer as a pupil writes it</source>
        <translation>--answer: „%1“ ist keine Antwort, wie Kinder sie schreiben</translation>
    </message>
    <message>
        <source>the pupil&apos;s answer: 734, 3,75 or 3.75, 3 Rest 2 or 3 R 2,
0,16 Periode 6 or 0,1(6) for a repeating decimal; thousands
grouped by . or a blank in groups of three (1.000, 12 345)
are one number, 12.5 stays 12,5</source>
        <translation>die Antwort des Kindes: 734, 3,75 oder 3.75, 3 Rest 2
oder 3 R 2, 0,16 Periode 6 oder 0,1(6) für einen
periodischen Dezimalbruch; Tausender in Dreiergruppen
mit . oder Leerzeichen (1.000, 12 345) sind eine Zahl,
12.5 bleibt 12,5</translation>
    </message>
    <message>
        <source>--answer: an answer has at most %1 characters, not %2 (&apos;%3...&apos;)</source>
        <translation>--answer: Eine Antwort hat höchstens %1 Zeichen, nicht %2 („%3…“)</translation>
    </message>
    <message>
        <source>the right answer is longer than %1 characters, the most an answer may have</source>
        <translation>Die richtige Antwort ist länger als %1 Zeichen, die eine Antwort höchstens haben darf</translation>
    </message>
    <message>
        <source>  MODE   the method: %1 (or its German name, in any case)
  TEXT1  the first field&apos;s text, TEXT2 the second&apos;s, as the window takes
         them (an addition&apos;s summands joined by +: 345+278 99)
The verdict goes to standard output as JSON Lines: first
{&quot;correct&quot;:...,&quot;expected&quot;:...,&quot;answer&quot;:...}, then one
{&quot;error&quot;:ID,&quot;text&quot;:...} naming the one mistake that leads to the
answer with the fewest mistakes (among as many, the commoner one, in
the order below), its text a German sentence for the pupil. The IDs:</source>
        <translation>  ART    das Verfahren: %1 (oder sein deutscher Name, in
         beliebiger Schreibung)
  TEXT1  der Text des ersten Feldes, TEXT2 der des zweiten, wie das Fenster
         sie nimmt (die Summanden einer Addition mit + verbunden: 345+278 99)
Das Urteil geht als JSON Lines auf die Standardausgabe: zuerst
{&quot;correct&quot;:...,&quot;expected&quot;:...,&quot;answer&quot;:...}, dann ein
{&quot;error&quot;:ID,&quot;text&quot;:...} mit dem einen Fehler, der mit den wenigsten
Fehlern zu der Antwort führt (bei gleich vielen der häufigere, in der
Reihenfolge unten), mit einem Satz für das Kind als Text. Die IDs:</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>whose classroom the worksheet is written for:
de (Germany, the default), at, us or gb, or
the country&apos;s English name; it sets the forms
(--layout names the country&apos;s own) and the words</source>
        <translation>für wessen Klassenzimmer das Blatt geschrieben ist:
de (Deutschland, die Vorgabe), at, us oder gb, oder
der englische Name des Landes; es legt die Formen
(--layout nennt die des Landes) und die Wörter fest</translation>
    </message>
    <message>
        <source>division: compact (default; whole numbers), school or
short (numbers with a decimal comma too);
multiplication: compact (default) or school;
with --country another country&apos;s own forms</source>
        <translation>Division: compact (Vorgabe; ganze Zahlen), school oder
short (auch Zahlen mit Komma);
Multiplikation: compact (Vorgabe) oder school;
mit --country die Formen eines anderen Landes</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>exit status:</source>
        <translation>Rückgabewert:</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unbekannte Option „--%1“</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--%1 needs %2</source>
        <translation>--%1 braucht %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--%1 needs a file name (- for standard output)</source>
        <translation>--%1 braucht einen Dateinamen (- für die Standardausgabe)</translation>
    </message>
    <message>
        <source>--%1 and --%2 both go to standard output; only one output can</source>
        <translation>--%1 und --%2 gehen beide auf die Standardausgabe; das kann nur eine Ausgabe</translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file &apos;%3&apos;</source>
        <translation>--%1 und --%2 nennen dieselbe Datei „%3“</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 ist nötig</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH must be whole seconds from 1970 to the end of 9999</source>
        <translation>SOURCE_DATE_EPOCH muss ganze Sekunden von 1970 bis zum Ende von 9999 angeben</translation>
    </message>
    <message>
        <source>--%1 is for division only</source>
        <translation>--%1 gibt es nur bei der Division</translation>
    </message>
    <message>
        <source>--%1 is for subtraction only</source>
        <translation>--%1 gibt es nur bei der Subtraktion</translation>
    </message>
    <message>
        <source>--%1 is for multiplication only</source>
        <translation>--%1 gibt es nur bei der Multiplikation</translation>
    </message>
    <message>
        <source>--%1 is for addition only</source>
        <translation>--%1 gibt es nur bei der Addition</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos;, the file standard output goes to</source>
        <translation>--%1 nennt „%2“, die Datei, in die die Standardausgabe geht</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos;, the file standard error goes to</source>
        <translation>--%1 nennt „%2“, die Datei, in die die Standardfehlerausgabe geht</translation>
    </message>
    <message>
        <source>--%1 is for multiplication and division only</source>
        <translation>--%1 gibt es nur bei der Multiplikation und der Division</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos; (one of: %2)</source>
        <translation>unbekannte Art „%1“ (eine von: %2)</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos; (one of: %2, or its name in English)</source>
        <translation>unbekanntes Land „%1“ (eines von: %2, oder sein englischer Name)</translation>
    </message>
    <message>
        <source>--layout takes compact or school</source>
        <translation>--layout nimmt compact oder school</translation>
    </message>
    <message>
        <source>--layout takes compact, school or short</source>
        <translation>--layout nimmt compact, school oder short</translation>
    </message>
    <message>
        <source>--layout takes %1 with --country %2</source>
        <translation>--layout nimmt mit --country %2: %1</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>MODE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>TEXT1</source>
        <translation>TEXT1</translation>
    </message>
    <message>
        <source>TEXT2</source>
        <translation>TEXT2</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>the paint box in pixels (default 1022x609)</source>
        <translation>die Zeichenfläche in Pixeln (Vorgabe 1022x609)</translation>
    </message>
    <message>
        <source>--size takes WxH, each from 1 to %1</source>
        <translation>--size nimmt BxH, jeweils von 1 bis %1</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>the worksheet as PNG, as the window shows it</source>
        <translation>das Arbeitsblatt als PNG, wie das Fenster es zeigt</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the PNG drawn at 1, 2 or 3 device pixels per
worksheet pixel (default 1)</source>
        <translation>das PNG mit 1, 2 oder 3 Gerätepixeln je
Arbeitsblattpixel gezeichnet (Vorgabe 1)</translation>
    </message>
    <message>
        <source>--scale takes %1 to %2</source>
        <translation>--scale nimmt %1 bis %2</translation>
    </message>
    <message>
        <source>the worksheet on one A4 page as vector PDF
(SOURCE_DATE_EPOCH sets its date)</source>
        <translation>das Arbeitsblatt auf einer A4-Seite als Vektor-PDF
(SOURCE_DATE_EPOCH setzt sein Datum)</translation>
    </message>
    <message>
        <source>the worksheet as SVG</source>
        <translation>das Arbeitsblatt als SVG</translation>
    </message>
    <message>
        <source>the drawing operations as JSON Lines</source>
        <translation>die Zeichenbefehle als JSON Lines</translation>
    </message>
    <message>
        <source>the worksheet in words, one sentence per step
and line (UTF-8)</source>
        <translation>das Arbeitsblatt in Worten, ein Satz je Schritt
und Zeile (UTF-8)</translation>
    </message>
    <message>
        <source>only steps 1 to N (N &gt;= 1; past the last step
the whole sheet), in every output</source>
        <translation>nur die Schritte 1 bis N (N &gt;= 1; über den letzten
Schritt hinaus das ganze Blatt), in jeder Ausgabe</translation>
    </message>
    <message>
        <source>--stage takes a step number from 1</source>
        <translation>--stage nimmt eine Schrittnummer ab 1</translation>
    </message>
    <message>
        <source>mark the newest step drawn, as the window&apos;s
step mode does</source>
        <translation>den neuesten gezeichneten Schritt markieren, wie
es der Schrittmodus des Fensters tut</translation>
    </message>
    <message>
        <source>print the number of steps of the worksheet
and write nothing else</source>
        <translation>die Zahl der Schritte des Arbeitsblatts ausgeben
und sonst nichts schreiben</translation>
    </message>
    <message>
        <source>drawn, or blank (operands that are not accepted)</source>
        <translation>gezeichnet, oder leer (Zahlen, die nicht angenommen werden)</translation>
    </message>
    <message>
        <source>an operand was refused; the message on standard error</source>
        <translation>eine Zahl wurde abgelehnt; die Meldung steht auf der Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>usage error; nothing written</source>
        <translation>falscher Aufruf; nichts geschrieben</translation>
    </message>
    <message>
        <source>an output could not be written or the surface
not allocated; no file of the run is left
behind (also when an operand was refused:
then both are reported)</source>
        <translation>eine Ausgabe konnte nicht geschrieben oder die
Zeichenfläche nicht angelegt werden; keine Datei
des Laufs bleibt zurück (auch wenn eine Zahl
abgelehnt wurde: dann wird beides gemeldet)</translation>
    </message>
    <message>
        <source>--size times --scale must stay within %1 pixels</source>
        <translation>--size mal --scale muss innerhalb von %1 Pixeln bleiben</translation>
    </message>
    <message>
        <source>cannot allocate a worksheet of %1 pixels: out of memory</source>
        <translation>ein Arbeitsblatt von %1 Pixeln kann nicht angelegt werden: kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>subtrahends without their minus sign (school)</source>
        <translation>Subtrahenden ohne Minuszeichen (school)</translation>
    </message>
    <message>
        <source>divide with remainder, &quot;17 : 5 = 3 Rest 2&quot;
(school and short)</source>
        <translation>mit Rest teilen, &quot;17 : 5 = 3 Rest 2&quot;
(school und short)</translation>
    </message>
    <message>
        <source>METHOD</source>
        <translation>VERFAHREN</translation>
    </message>
    <message>
        <source>how a subtraction is written: unbundle (a unit
of the next place taken apart, the default) or
complement (counted up from below)</source>
        <translation>wie eine Subtraktion geschrieben wird: unbundle
(Abziehen mit Entbündeln, Vorgabe) oder
complement (Ergänzen mit Erweitern)</translation>
    </message>
    <message>
        <source>--method takes unbundle or complement</source>
        <translation>--method nimmt unbundle oder complement</translation>
    </message>
    <message>
        <source>an Überschlag beside the task, the factors
rounded (multiplication, school)</source>
        <translation>ein Überschlag neben der Aufgabe, die Faktoren
gerundet (Multiplikation, school)</translation>
    </message>
    <message>
        <source>--estimate needs --layout school</source>
        <translation>--estimate gibt es nur mit --layout school</translation>
    </message>
    <message>
        <source>  MODE   the method: %1 (or its German name, in any case)
  TEXT1  the first field&apos;s text, TEXT2 the second&apos;s, taken as they stand
  FILE   a file, or - for standard output (for one of the outputs)</source>
        <translation>  ART    das Verfahren: %1 (oder sein deutscher Name, in
         beliebiger Schreibung)
  TEXT1  der Text des ersten Feldes, TEXT2 der des zweiten, so wie sie stehen
  DATEI  eine Datei, oder - für die Standardausgabe (für eine der Ausgaben)</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>whose classroom the worksheet is written for:
de (Germany, the default), at, us or gb, or
the country&apos;s English name; it sets the forms
(--layout names the country&apos;s own) and the words</source>
        <translation>für wessen Klassenzimmer das Blatt geschrieben ist:
de (Deutschland, die Vorgabe), at, us oder gb, oder
der englische Name des Landes; es legt die Formen
(--layout nennt die des Landes) und die Wörter fest</translation>
    </message>
    <message>
        <source>how a division is written down: compact
(default), school or short; a multiplication:
compact (default) or school; with --country
another country&apos;s own forms</source>
        <translation>wie eine Division geschrieben wird: compact
(Vorgabe, kompakt), school (Schulheft) oder
short (Kurzform); eine Multiplikation: compact
(Vorgabe) oder school (Schulheft); mit --country
die Formen eines anderen Landes</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>MODE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>number of tasks, 1 to 40 (default 12)</source>
        <translation>Zahl der Aufgaben, 1 bis 40 (Vorgabe 12)</translation>
    </message>
    <message>
        <source>--count takes a number from %1 to %2</source>
        <translation>--count nimmt eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>D1:D2</source>
        <translation>S1:S2</translation>
    </message>
    <message>
        <source>K1:K2</source>
        <translation>K1:K2</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>S</source>
        <translation>NUMMER</translation>
    </message>
    <message>
        <source>the same seed and options give the same sheet
(default: chosen and printed); the sheet&apos;s footer
shows it as &quot;Nr. S&quot;</source>
        <translation>dieselbe Nummer und dieselben Optionen ergeben
dasselbe Blatt (Vorgabe: gewählt und ausgegeben);
die Fußzeile zeigt sie als „Nr. NUMMER“</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed nimmt eine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>a task&apos;s worksheet did not come out as checked
(a fault of the program; nothing written)</source>
        <translation>das Arbeitsblatt einer Aufgabe kam nicht wie geprüft
heraus (ein Fehler des Programms; nichts geschrieben)</translation>
    </message>
    <message>
        <source>usage error or impossible choices; nothing written</source>
        <translation>falscher Aufruf oder unerfüllbare Wahl; nichts geschrieben</translation>
    </message>
    <message>
        <source>the file could not be written; nothing left behind</source>
        <translation>die Datei konnte nicht geschrieben werden; nichts bleibt zurück</translation>
    </message>
    <message>
        <source>Nr. %1 (the same sheet again: --seed %1)</source>
        <translation>Nr. %1 (dasselbe Blatt noch einmal: --seed %1)</translation>
    </message>
    <message>
        <source>--kind takes one of: %1</source>
        <translation>--kind nimmt eines von: %1</translation>
    </message>
    <message>
        <source>division: exact, terminating, repeating,
remainder (&quot;17 : 5 = 3 Rest 2&quot;) or any (default;
never a quotient cut short)</source>
        <translation>Division: exact (ganzzahlig), terminating (endlicher
Dezimalbruch), repeating (periodisch), remainder
(„17 : 5 = 3 Rest 2“) oder any (beliebig, Vorgabe;
nie ein abgeschnittenes Ergebnis)</translation>
    </message>
    <message>
        <source>division: the longest period of a repeating
quotient, 1 to 24 (with --kind repeating or any)</source>
        <translation>Division: die längste Periode eines periodischen
Ergebnisses, 1 bis 24 (mit --kind repeating oder any)</translation>
    </message>
    <message>
        <source>--max-period takes a number from 1 to %1</source>
        <translation>--max-period nimmt eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>division: divisors like 10, 20 or 100 too</source>
        <translation>Division: auch Divisoren wie 10, 20 oder 100</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>--layout takes one of: %1</source>
        <translation>--layout nimmt eines von: %1</translation>
    </message>
    <message>
        <source>division: the solutions&apos; subtrahends without their
minus sign</source>
        <translation>Division: die Subtrahenden der Lösungen ohne ihr
Minuszeichen</translation>
    </message>
    <message>
        <source>division: a quotient that does not come out with
its remainder (&quot;17 : 5 = 3 Rest 2&quot;), not with
decimals (whole numbers, kind any or exact)</source>
        <translation>Division: ein Ergebnis, das nicht aufgeht, mit
seinem Rest („17 : 5 = 3 Rest 2“), nicht mit
Nachkommastellen (ganze Zahlen, Art any oder exact)</translation>
    </message>
    <message>
        <source>the task pages&apos; title; a long one wraps, a line
break in it starts a new line</source>
        <translation>die Überschrift der Aufgabenseiten; eine lange wird
umbrochen, ein Zeilenumbruch darin beginnt eine
neue Zeile</translation>
    </message>
    <message>
        <source>at most N tasks on a pupils&apos; page, for more room
(default: as many as fit)</source>
        <translation>höchstens N Aufgaben auf einer Seite der Kinder, für
mehr Platz (Vorgabe: so viele, wie passen)</translation>
    </message>
    <message>
        <source>--per-page takes a number from 1 to %1</source>
        <translation>--per-page nimmt eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>the sheet as an A4 PDF: task pages, then the
solutions; - for standard output
(SOURCE_DATE_EPOCH sets its date, else today)</source>
        <translation>das Blatt als A4-PDF: Aufgabenseiten, dann die
Lösungen; - für die Standardausgabe
(SOURCE_DATE_EPOCH setzt sein Datum, sonst heute)</translation>
    </message>
    <message>
        <source>the solution pages as a PDF of their own; the
sheet then holds the tasks alone</source>
        <translation>die Lösungsseiten als eigenes PDF; das Blatt hat
dann nur die Aufgaben</translation>
    </message>
    <message>
        <source>digits of the first and the second number, each 1 to 9
(default 3:2 for multiplication, 3:1 for division,
4:3 for addition and subtraction, in a mix the first
method&apos;s; a dividend has at least as many digits as
its divisor); METHOD=D1:D2 for one method of a mix,
once per method (addition=3:3)</source>
        <translation>Stellen der ersten und der zweiten Zahl, je 1 bis 9
(Vorgabe 3:2 bei der Multiplikation, 3:1 bei der
Division, 4:3 bei Addition und Subtraktion, bei einer
Mischung die der ersten Rechenart; ein Dividend hat
mindestens so viele Stellen wie sein Divisor);
RECHENART=S1:S2 für eine Rechenart einer Mischung,
je einmal (addition=3:3)</translation>
    </message>
    <message>
        <source>--digits takes D1:D2 or METHOD=D1:D2, such as 4:2</source>
        <translation>--digits nimmt S1:S2 oder RECHENART=S1:S2, etwa 4:2</translation>
    </message>
    <message>
        <source>--digits names the same numbers twice</source>
        <translation>--digits nennt dieselben Zahlen zweimal</translation>
    </message>
    <message>
        <source>decimals of each number, at most its digits
(default 0:0; as many as its digits make it
&quot;0,...&quot;); a division shifts both commas;
METHOD=K1:K2 for one method of a mix</source>
        <translation>Nachkommastellen jeder Zahl, höchstens ihre Stellen
(Vorgabe 0:0; so viele wie ihre Stellen ergeben
„0,…“); eine Division verschiebt beide Kommas;
RECHENART=K1:K2 für eine Rechenart einer Mischung</translation>
    </message>
    <message>
        <source>--decimals takes K1:K2 or METHOD=K1:K2, such as 1:1</source>
        <translation>--decimals nimmt K1:K2 oder RECHENART=K1:K2, etwa 1:1</translation>
    </message>
    <message>
        <source>--decimals names the same numbers twice</source>
        <translation>--decimals nennt dieselben Zahlen zweimal</translation>
    </message>
    <message>
        <source>division: quotients below 1 too (&quot;19 : 79&quot;);
by default every quotient is at least 1</source>
        <translation>Division: auch Ergebnisse unter 1 („19 : 79“);
sonst ist jedes Ergebnis mindestens 1</translation>
    </message>
    <message>
        <source>every result at most N (a whole number from 1)</source>
        <translation>jedes Ergebnis höchstens N (eine ganze Zahl ab 1)</translation>
    </message>
    <message>
        <source>--max-result takes a whole number from 1 to %1</source>
        <translation>--max-result nimmt eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>REGEL</translation>
    </message>
    <message>
        <source>none (no carry in any column), some (at least one
in each task) or zero (subtraction: unbundling
across a 0 of the minuend in each task); for a
multiplication the partial products&apos; carries</source>
        <translation>none (in keiner Spalte ein Übertrag), some (in jeder
Aufgabe mindestens einer) oder zero (Subtraktion: in
jeder Aufgabe Entbündeln über eine 0 des Minuenden);
bei der Multiplikation die Überträge der Teilprodukte</translation>
    </message>
    <message>
        <source>--carry takes none, some or zero</source>
        <translation>--carry nimmt none, some oder zero</translation>
    </message>
    <message>
        <source>METHOD</source>
        <translation>VERFAHREN</translation>
    </message>
    <message>
        <source>how the subtractions&apos; solutions are written:
unbundle (default) or complement</source>
        <translation>wie die Lösungen der Subtraktionen geschrieben
werden: unbundle (Vorgabe) oder complement</translation>
    </message>
    <message>
        <source>--method takes unbundle or complement</source>
        <translation>--method nimmt unbundle oder complement</translation>
    </message>
    <message>
        <source>the line above the tasks (default &quot;Rechne
schriftlich.&quot;; empty: none)</source>
        <translation>die Zeile über den Aufgaben (Vorgabe „Rechne
schriftlich.“; leer: keine)</translation>
    </message>
    <message>
        <source>&quot;Kontrollsumme: N&quot; on each pupils&apos; page, the sum
of its results (and on the key)</source>
        <translation>„Kontrollsumme: N“ auf jeder Seite der Kinder, die
Summe ihrer Ergebnisse (auch bei den Lösungen)</translation>
    </message>
    <message>
        <source>  MODE   the method: %1 (or its German name, in any case);
         several joined by commas mix their tasks on one sheet
         (multiplication,division)</source>
        <translation>  ART    das Verfahren: %1 (oder sein deutscher Name, in
         beliebiger Schreibung); mehrere, mit Kommas verbunden,
         mischen ihre Aufgaben auf einem Blatt (multiplication,division)</translation>
    </message>
    <message>
        <source>--layout takes compact or school</source>
        <translation>--layout nimmt compact oder school</translation>
    </message>
    <message>
        <source>division: the most decimals of a repeating quotient
up to the end of its period (1 : 14 = 0,0714285...
has 7), 1 to 26; at least --max-period (default 6
unless --max-period is given)</source>
        <translation>Division: die meisten Nachkommastellen eines
periodischen Ergebnisses bis zum Ende der Periode
(1 : 14 = 0,0714285... hat 7), 1 bis 26; mindestens
--max-period (Standard 6, wenn --max-period fehlt)</translation>
    </message>
    <message>
        <source>--max-decimals takes a number from 1 to %1</source>
        <translation>--max-decimals nimmt eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>whose classroom the sheet is for: de (Germany,
the default), at, us or gb, or the country&apos;s
English name; it sets the forms (--layout names
the country&apos;s own), the words and the numbers</source>
        <translation>für wessen Klasse das Blatt ist: de (Deutschland,
die Vorgabe), at, us oder gb, oder der englische
Name des Landes; es legt die Formen (--layout nennt
die des Landes), die Wörter und die Zahlen fest</translation>
    </message>
    <message>
        <source>division: how the solutions are written: school
(default), short or compact; multiplication:
compact (default) or school; with --country
another country&apos;s own forms</source>
        <translation>Division: wie die Lösungen geschrieben werden: school
(Schulheft, Vorgabe), short (Kurzform) oder compact;
Multiplikation: compact (Vorgabe) oder school;
mit --country die Formen eines anderen Landes</translation>
    </message>
</context>
</TS>
