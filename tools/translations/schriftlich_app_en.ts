<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Window</name>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Speichern unter …</source>
        <translation>Save As …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Druckvorschau …</source>
        <translation>Print Preview …</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern unter</source>
        <translation>Save worksheet as</translation>
    </message>
    <message>
        <source>Nichts %1: Das Arbeitsblatt ist leer.</source>
        <translation>Nothing %1: the worksheet is blank.</translation>
    </message>
    <message>
        <source>Nichts %1: Eine der Zahlen wird nicht angenommen.</source>
        <translation>Nothing %1: one of the numbers is not accepted.</translation>
    </message>
    <message>
        <source>kopiert</source>
        <translation>copied</translation>
    </message>
    <message>
        <source>Kopiert: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>gespeichert</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden.

%2</source>
        <translation>The worksheet could not be saved as “%1”.

%2</translation>
    </message>
    <message>
        <source>Nichts gespeichert: Eine der Zahlen wird nicht angenommen.</source>
        <translation>Nothing saved: one of the numbers is not accepted.</translation>
    </message>
    <message>
        <source>Der Drucker „%1“ nimmt keinen Auftrag an.</source>
        <translation>The printer “%1” does not accept a job.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>gedruckt</source>
        <translation>printed</translation>
    </message>
    <message>
        <source>Gedruckt: %1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>Nicht gedruckt: %1</source>
        <translation>Not printed: %1</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden.

%1</source>
        <translation>The worksheet could not be printed.

%1</translation>
    </message>
    <message>
        <source>Nichts gedruckt: Eine der Zahlen wird nicht angenommen.</source>
        <translation>Nothing printed: one of the numbers is not accepted.</translation>
    </message>
    <message>
        <source>Druckvorschau: %1</source>
        <translation>Print preview: %1</translation>
    </message>
    <message>
        <source>Multiplikation</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraktion</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Schriftliche Multiplikation zweier Zahlen</source>
        <translation>Written multiplication of two numbers</translation>
    </message>
    <message>
        <source>Schriftliche Division mit Kommazahlen</source>
        <translation>Written division of decimal numbers</translation>
    </message>
    <message>
        <source>Schriftliche Division mit Rest</source>
        <translation>Written division with remainder</translation>
    </message>
    <message>
        <source>Schriftliche Division zweier natürlicher Zahlen</source>
        <translation>Written division of two natural numbers</translation>
    </message>
    <message>
        <source>Schriftliche Addition</source>
        <translation>Written addition</translation>
    </message>
    <message>
        <source>Schriftliche Subtraktion</source>
        <translation>Written subtraction</translation>
    </message>
    <message>
        <source>Schriftliche Multiplikation und Division</source>
        <translation>Written multiplication and division</translation>
    </message>
    <message>
        <source>Zahl 1 =</source>
        <translation>Number 1 =</translation>
    </message>
    <message>
        <source>Zahl 2 =</source>
        <translation>Number 2 =</translation>
    </message>
    <message>
        <source>Zahlen dürfen maximal 9 Stellen besitzen!</source>
        <translation>Numbers may have at most 9 digits!</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Schulheft</source>
        <translation>School exercise book</translation>
    </message>
    <message>
        <source>Kurzform (Österreich)</source>
        <translation>Short form (Austria)</translation>
    </message>
    <message>
        <source>Abziehen mit Entbündeln</source>
        <translation>Take away with unbundling</translation>
    </message>
    <message>
        <source>Ergänzen mit Erweitern</source>
        <translation>Count up with extending</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>ganzzahlig</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>endlicher Dezimalbruch</source>
        <translation>terminating decimal</translation>
    </message>
    <message>
        <source>periodisch (Periode bis 24 Stellen)</source>
        <translation>repeating (period up to 24 digits)</translation>
    </message>
    <message>
        <source>mit Rest</source>
        <translation>with remainder</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>ohne Minuszeichen</source>
        <translation>without minus signs</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Über schriftlich</source>
        <translation>About schriftlich</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;schriftlich&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Schriftliche Multiplikation, Division, Addition und Subtraktion in der Form der deutschen Schule, Schritt für Schritt und zum Üben.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;schriftlich&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Written multiplication, division, addition and subtraction as taught in German schools, step by step and for practice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Kontextmenü des Arbeitsblatts</source>
        <translation>Worksheet context menu</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Systemsprache</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Tipp: Schritt für Schritt (F5) und Üben (F6) stehen im Menü Ansicht und im Kontextmenü des Arbeitsblatts.</source>
        <translation>Tip: Step by step (F5) and Practice (F6) are in the View menu and in the worksheet&apos;s context menu.</translation>
    </message>
    <message>
        <source>Tipp schließen</source>
        <translation>Close tip</translation>
    </message>
    <message>
        <source>Schritt für Schritt: → Leertaste Bild↓ weiter, ← Rücktaste Bild↑ zurück, Pos1 Ende, Esc beendet.</source>
        <translation>Step by step: → Space Page Down next, ← Backspace Page Up back, Home End, Esc leaves.</translation>
    </message>
    <message>
        <source>Strg+Mausrad: Arbeitsblatt zoomen.</source>
        <translation>Ctrl+mouse wheel: zoom the worksheet.</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show Solution</translation>
    </message>
    <message>
        <source>Übungsblatt erstellen</source>
        <translation>Create Exercise Sheet</translation>
    </message>
    <message>
        <source>ohne Grenze</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source> Stellen</source>
        <translation> digits</translation>
    </message>
    <message>
        <source>auch Divisoren wie 10, 20 oder 100</source>
        <translation>also divisors like 10, 20 or 100</translation>
    </message>
    <message>
        <source>Subtrahenden ohne Minuszeichen</source>
        <translation>subtrahends without minus sign</translation>
    </message>
    <message>
        <source>Ergebnis mit Rest statt mit Komma</source>
        <translation>result with remainder instead of decimals</translation>
    </message>
    <message>
        <source>so viele, wie passen</source>
        <translation>as many as fit</translation>
    </message>
    <message>
        <source>Lösungen in eine eigene Datei</source>
        <translation>solutions in a file of their own</translation>
    </message>
    <message>
        <source>leer: eine neue Nummer</source>
        <translation>empty: a new number</translation>
    </message>
    <message>
        <source>Rechenart:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Gemischt mit:</source>
        <translation>Mixed with:</translation>
    </message>
    <message>
        <source>Anzahl der Aufgaben:</source>
        <translation>Number of tasks:</translation>
    </message>
    <message>
        <source>Stellen der Zahlen:</source>
        <translation>Digits of the numbers:</translation>
    </message>
    <message>
        <source>Nachkommastellen:</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Längste Periode:</source>
        <translation>Longest period:</translation>
    </message>
    <message>
        <source>Lösungen als:</source>
        <translation>Solutions as:</translation>
    </message>
    <message>
        <source>Aufgaben je Seite:</source>
        <translation>Tasks per page:</translation>
    </message>
    <message>
        <source>Nummer des Blatts:</source>
        <translation>Sheet number:</translation>
    </message>
    <message>
        <source>Überschrift:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Speichern …</source>
        <translation>Save …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Save exercise sheet</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Die Nummer des Blatts reicht von 0 bis 18446744073709551615.</source>
        <translation>The sheet number goes from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht erstellt werden: %1</source>
        <translation>The exercise sheet could not be made: %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt-Nr-%1.pdf</source>
        <translation>Sheet-No-%1.pdf</translation>
    </message>
    <message>
        <source>Arbeitsblatt-Nr-%1-Lösungen.pdf</source>
        <translation>Sheet-No-%1-solutions.pdf</translation>
    </message>
    <message>
        <source>Aufgaben und Lösungen brauchen zwei verschiedene Dateien, nicht beide „%1“.</source>
        <translation>Tasks and solutions need two different files, not both “%1”.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.

„%1“
%2</source>
        <translation>The worksheet was not saved.

“%1”
%2</translation>
    </message>
    <message>
        <source>Übungsblatt erstellen …</source>
        <translation>Create Exercise Sheet …</translation>
    </message>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Step by Step</translation>
    </message>
    <message>
        <source>Übungsprotokoll</source>
        <translation>Practice Log</translation>
    </message>
    <message>
        <source>&amp;Üben</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>Aufgabenreihe …</source>
        <translation>Series of Tasks …</translation>
    </message>
    <message>
        <source>Name …</source>
        <translation>Name …</translation>
    </message>
    <message>
        <source>Übungsprotokoll …</source>
        <translation>Practice Log …</translation>
    </message>
    <message>
        <source>Aufgabenreihe</source>
        <translation>Series of Tasks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wer übt? (leer: ohne Namen)</source>
        <translation>Who is practising? (empty: no name)</translation>
    </message>
    <message>
        <source>Alle %1 Aufgaben von Blatt Nr. %2 sind geübt: %3.</source>
        <translation>All %1 tasks of sheet no. %2 are practised: %3.</translation>
    </message>
    <message>
        <source>keine geprüft</source>
        <translation>none checked</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll „%1“ kann nicht geschrieben werden: %2

Das Üben geht weiter, die Antworten werden aber nicht aufgeschrieben.</source>
        <translation>The practice log “%1” cannot be written: %2

Practice goes on, but the answers are not recorded.</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll „%1“ kann nicht gelesen werden: %2</source>
        <translation>The practice log “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>leer: immer neue Aufgaben</source>
        <translation>empty: always new tasks</translation>
    </message>
    <message>
        <source>Die Nummer eines Übungsblatts: seine Aufgaben der Reihe nach</source>
        <translation>The number of an exercise sheet: its tasks in order</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Antworten geprüft</source>
        <translation>Answers checked</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Fehler, die sich wiederholen</source>
        <translation>Recurring mistakes</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Noch keine geprüften Antworten.</source>
        <translation>No answers checked yet.</translation>
    </message>
    <message>
        <source>Als CSV speichern …</source>
        <translation>Save as CSV …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Übungsprotokoll speichern</source>
        <translation>Save Practice Log</translation>
    </message>
    <message>
        <source>Übungsprotokoll.csv</source>
        <translation>Practice-log.csv</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Zeit (UTC)</source>
        <translation>Time (UTC)</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll wurde nicht gespeichert.

„%1“
%2</source>
        <translation>The practice log was not saved.

“%1”
%2</translation>
    </message>
    <message>
        <source>Übertrag vergessen</source>
        <translation>carry forgotten</translation>
    </message>
    <message>
        <source>letzten Übertrag weggelassen</source>
        <translation>last carry dropped</translation>
    </message>
    <message>
        <source>kleinere von größerer Ziffer abgezogen</source>
        <translation>smaller digit taken from the larger</translation>
    </message>
    <message>
        <source>entbündelt, nächste Ziffer nicht verringert</source>
        <translation>unbundled, next digit not reduced</translation>
    </message>
    <message>
        <source>Entbündeln über eine 0</source>
        <translation>unbundling across a 0</translation>
    </message>
    <message>
        <source>0 minus Ziffer als Ziffer geschrieben</source>
        <translation>0 minus a digit written as the digit</translation>
    </message>
    <message>
        <source>Teilergebnisse nicht eingerückt</source>
        <translation>partial products not shifted</translation>
    </message>
    <message>
        <source>Zeile der 0 weggelassen</source>
        <translation>row of a 0 left out</translation>
    </message>
    <message>
        <source>Komma an der falschen Stelle</source>
        <translation>comma in the wrong place</translation>
    </message>
    <message>
        <source>Komma nicht unter Komma</source>
        <translation>commas not aligned</translation>
    </message>
    <message>
        <source>0 im Ergebnis vergessen</source>
        <translation>0 in the quotient forgotten</translation>
    </message>
    <message>
        <source>Rest vergessen</source>
        <translation>remainder missing</translation>
    </message>
    <message>
        <source>Periode vergessen</source>
        <translation>period missing</translation>
    </message>
    <message>
        <source>einzelner Rechenfehler</source>
        <translation>a single slip in a basic step</translation>
    </message>
    <message>
        <source>nicht erkannter Fehler</source>
        <translation>mistake not recognised</translation>
    </message>
    <message>
        <source>Rest als Nachkommastellen geschrieben</source>
        <translation>remainder written as decimals</translation>
    </message>
    <message>
        <source>Komma nicht verschoben</source>
        <translation>comma not shifted</translation>
    </message>
    <message>
        <source>beim Rest aufgehört</source>
        <translation>stopped at the remainder</translation>
    </message>
    <message>
        <source>Übertrag immer als 1</source>
        <translation>carry always taken as 1</translation>
    </message>
    <message>
        <source>0 mal Ziffer als Ziffer genommen</source>
        <translation>0 times a digit taken as the digit</translation>
    </message>
    <message>
        <source>Periodenstrich über den falschen Ziffern</source>
        <translation>period bar over the wrong digits</translation>
    </message>
    <message>
        <source>auch Ergebnisse unter 1 (wie 19 : 79)</source>
        <translation>quotients below 1 too (like 19 : 79)</translation>
    </message>
    <message>
        <source>ohne Übertrag</source>
        <translation>no carry</translation>
    </message>
    <message>
        <source>mit Übertrag</source>
        <translation>with a carry</translation>
    </message>
    <message>
        <source>Entbündeln über eine Null</source>
        <translation>unbundling across a zero</translation>
    </message>
    <message>
        <source>Kontrollsumme auf jeder Seite (Summe der Ergebnisse)</source>
        <translation>check sum on each page (the sum of the results)</translation>
    </message>
    <message>
        <source>Stellen bei %1:</source>
        <translation>Digits of %1:</translation>
    </message>
    <message>
        <source>Nachkommastellen bei %1:</source>
        <translation>Decimals of %1:</translation>
    </message>
    <message>
        <source>Größtes Ergebnis:</source>
        <translation>Largest result:</translation>
    </message>
    <message>
        <source>Überträge:</source>
        <translation>Carries:</translation>
    </message>
    <message>
        <source>Subtraktion als:</source>
        <translation>Subtraction as:</translation>
    </message>
    <message>
        <source>Arbeitsauftrag:</source>
        <translation>Instruction:</translation>
    </message>
    <message>
        <source>Überschlag</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>Üben: Ziffern schreiben, ein Klick, die Pfeiltasten und Tab wechseln das Kästchen, Komma setzt das Komma, R schreibt „Rest“, P markiert die Periode; Enter prüft, noch einmal Enter gibt einen Tipp, F7 zeigt die Lösung, Esc beendet.</source>
        <translation>Practice: type digits, a click, the arrow keys and Tab change the box, the comma key sets the comma, R writes “Rest”, P marks the period; Enter checks, Enter again gives a hint, F7 shows the solution, Esc leaves.</translation>
    </message>
    <message>
        <source>Hilfen</source>
        <translation>With Help</translation>
    </message>
    <message>
        <source>ohne Hilfen</source>
        <translation>Without Help</translation>
    </message>
    <message>
        <source>Auf dem Blatt steht schon etwas. Aufhören und es verwerfen?</source>
        <translation>There is work on the sheet. Stop and discard it?</translation>
    </message>
    <message>
        <source>Nichts zu üben: %1</source>
        <translation>Nothing to practise: %1</translation>
    </message>
    <message>
        <source>Multiplikation als:</source>
        <translation>Multiplication as:</translation>
    </message>
    <message>
        <source>höchstens </source>
        <translation>at most </translation>
    </message>
    <message>
        <source>Nachkommastellen bis Periodenende:</source>
        <translation>Decimals to the period&apos;s end:</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Long division</translation>
    </message>
    <message>
        <source>Short Division (Bus Stop)</source>
        <translation>Short division (bus stop)</translation>
    </message>
    <message>
        <source>Long Multiplication</source>
        <translation>Long multiplication</translation>
    </message>
    <message>
        <source>Deutschland</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>Österreich</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Vereinigte Staaten</source>
        <translation>United States</translation>
    </message>
    <message>
        <source>Vereinigtes Königreich</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>&amp;Country</translation>
    </message>
</context>
</TS>
