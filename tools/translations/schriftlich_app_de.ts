<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Window</name>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG-Grafik (*.svg)</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Speichern unter …</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Druckvorschau …</source>
        <translation>Druckvorschau …</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern unter</source>
        <translation>Arbeitsblatt speichern unter</translation>
    </message>
    <message>
        <source>Nichts %1: Das Arbeitsblatt ist leer.</source>
        <translation>Nichts %1: Das Arbeitsblatt ist leer.</translation>
    </message>
    <message>
        <source>Nichts %1: Eine der Zahlen wird nicht angenommen.</source>
        <translation>Nichts %1: Eine der Zahlen wird nicht angenommen.</translation>
    </message>
    <message>
        <source>kopiert</source>
        <translation>kopiert</translation>
    </message>
    <message>
        <source>Kopiert: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>gespeichert</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden.

%2</source>
        <translation>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Nichts gespeichert: Eine der Zahlen wird nicht angenommen.</source>
        <translation>Nichts gespeichert: Eine der Zahlen wird nicht angenommen.</translation>
    </message>
    <message>
        <source>Der Drucker „%1“ nimmt keinen Auftrag an.</source>
        <translation>Der Drucker „%1“ nimmt keinen Auftrag an.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>gedruckt</source>
        <translation>gedruckt</translation>
    </message>
    <message>
        <source>Gedruckt: %1</source>
        <translation>Gedruckt: %1</translation>
    </message>
    <message>
        <source>Nicht gedruckt: %1</source>
        <translation>Nicht gedruckt: %1</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden.

%1</source>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden.

%1</translation>
    </message>
    <message>
        <source>Nichts gedruckt: Eine der Zahlen wird nicht angenommen.</source>
        <translation>Nichts gedruckt: Eine der Zahlen wird nicht angenommen.</translation>
    </message>
    <message>
        <source>Druckvorschau: %1</source>
        <translation>Druckvorschau: %1</translation>
    </message>
    <message>
        <source>Multiplikation</source>
        <translation>Multiplikation</translation>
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
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Schriftliche Multiplikation zweier Zahlen</source>
        <translation>Schriftliche Multiplikation zweier Zahlen</translation>
    </message>
    <message>
        <source>Schriftliche Division mit Kommazahlen</source>
        <translation>Schriftliche Division mit Kommazahlen</translation>
    </message>
    <message>
        <source>Schriftliche Division mit Rest</source>
        <translation>Schriftliche Division mit Rest</translation>
    </message>
    <message>
        <source>Schriftliche Division zweier natürlicher Zahlen</source>
        <translation>Schriftliche Division zweier natürlicher Zahlen</translation>
    </message>
    <message>
        <source>Schriftliche Addition</source>
        <translation>Schriftliche Addition</translation>
    </message>
    <message>
        <source>Schriftliche Subtraktion</source>
        <translation>Schriftliche Subtraktion</translation>
    </message>
    <message>
        <source>Schriftliche Multiplikation und Division</source>
        <translation>Schriftliche Multiplikation und Division</translation>
    </message>
    <message>
        <source>Zahl 1 =</source>
        <translation>Zahl 1 =</translation>
    </message>
    <message>
        <source>Zahl 2 =</source>
        <translation>Zahl 2 =</translation>
    </message>
    <message>
        <source>Zahlen dürfen maximal 9 Stellen besitzen!</source>
        <translation>Zahlen dürfen maximal 9 Stellen besitzen!</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Schulheft</source>
        <translation>Schulheft</translation>
    </message>
    <message>
        <source>Kurzform (Österreich)</source>
        <translation>Kurzform (Österreich)</translation>
    </message>
    <message>
        <source>Abziehen mit Entbündeln</source>
        <translation>Abziehen mit Entbündeln</translation>
    </message>
    <message>
        <source>Ergänzen mit Erweitern</source>
        <translation>Ergänzen mit Erweitern</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>ganzzahlig</source>
        <translation>ganzzahlig</translation>
    </message>
    <message>
        <source>endlicher Dezimalbruch</source>
        <translation>endlicher Dezimalbruch</translation>
    </message>
    <message>
        <source>periodisch (Periode bis 24 Stellen)</source>
        <translation>periodisch (Periode bis 24 Stellen)</translation>
    </message>
    <message>
        <source>mit Rest</source>
        <translation>mit Rest</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>ohne Minuszeichen</source>
        <translation>ohne Minuszeichen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>An Fenster anpassen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Über schriftlich</source>
        <translation>Über schriftlich</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;schriftlich&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Schriftliche Multiplikation, Division, Addition und Subtraktion in der Form der deutschen Schule, Schritt für Schritt und zum Üben.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;schriftlich&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Schriftliche Multiplikation, Division, Addition und Subtraktion in der Form der deutschen Schule, Schritt für Schritt und zum Üben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Kontextmenü des Arbeitsblatts</source>
        <translation>Kontextmenü des Arbeitsblatts</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Systemsprache</source>
        <translation>Systemsprache</translation>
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
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tipp: Schritt für Schritt (F5) und Üben (F6) stehen im Menü Ansicht und im Kontextmenü des Arbeitsblatts.</source>
        <translation>Tipp: Schritt für Schritt (F5) und Üben (F6) stehen im Menü Ansicht und im Kontextmenü des Arbeitsblatts.</translation>
    </message>
    <message>
        <source>Tipp schließen</source>
        <translation>Tipp schließen</translation>
    </message>
    <message>
        <source>Schritt für Schritt: → Leertaste Bild↓ weiter, ← Rücktaste Bild↑ zurück, Pos1 Ende, Esc beendet.</source>
        <translation>Schritt für Schritt: → Leertaste Bild↓ weiter, ← Rücktaste Bild↑ zurück, Pos1 Ende, Esc beendet.</translation>
    </message>
    <message>
        <source>Strg+Mausrad: Arbeitsblatt zoomen.</source>
        <translation>Strg+Mausrad: Arbeitsblatt zoomen.</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Übungsblatt erstellen</source>
        <translation>Übungsblatt erstellen</translation>
    </message>
    <message>
        <source>ohne Grenze</source>
        <translation>ohne Grenze</translation>
    </message>
    <message>
        <source> Stellen</source>
        <translation> Stellen</translation>
    </message>
    <message>
        <source>auch Divisoren wie 10, 20 oder 100</source>
        <translation>auch Divisoren wie 10, 20 oder 100</translation>
    </message>
    <message>
        <source>Subtrahenden ohne Minuszeichen</source>
        <translation>Subtrahenden ohne Minuszeichen</translation>
    </message>
    <message>
        <source>Ergebnis mit Rest statt mit Komma</source>
        <translation>Ergebnis mit Rest statt mit Komma</translation>
    </message>
    <message>
        <source>so viele, wie passen</source>
        <translation>so viele, wie passen</translation>
    </message>
    <message>
        <source>Lösungen in eine eigene Datei</source>
        <translation>Lösungen in eine eigene Datei</translation>
    </message>
    <message>
        <source>leer: eine neue Nummer</source>
        <translation>leer: eine neue Nummer</translation>
    </message>
    <message>
        <source>Rechenart:</source>
        <translation>Rechenart:</translation>
    </message>
    <message>
        <source>Gemischt mit:</source>
        <translation>Gemischt mit:</translation>
    </message>
    <message>
        <source>Anzahl der Aufgaben:</source>
        <translation>Anzahl der Aufgaben:</translation>
    </message>
    <message>
        <source>Stellen der Zahlen:</source>
        <translation>Stellen der Zahlen:</translation>
    </message>
    <message>
        <source>Nachkommastellen:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Längste Periode:</source>
        <translation>Längste Periode:</translation>
    </message>
    <message>
        <source>Lösungen als:</source>
        <translation>Lösungen als:</translation>
    </message>
    <message>
        <source>Aufgaben je Seite:</source>
        <translation>Aufgaben je Seite:</translation>
    </message>
    <message>
        <source>Nummer des Blatts:</source>
        <translation>Nummer des Blatts:</translation>
    </message>
    <message>
        <source>Überschrift:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Speichern …</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Die Nummer des Blatts reicht von 0 bis 18446744073709551615.</source>
        <translation>Die Nummer des Blatts reicht von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht erstellt werden: %1</source>
        <translation>Das Arbeitsblatt konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt-Nr-%1.pdf</source>
        <translation>Arbeitsblatt-Nr-%1.pdf</translation>
    </message>
    <message>
        <source>Arbeitsblatt-Nr-%1-Lösungen.pdf</source>
        <translation>Arbeitsblatt-Nr-%1-Lösungen.pdf</translation>
    </message>
    <message>
        <source>Aufgaben und Lösungen brauchen zwei verschiedene Dateien, nicht beide „%1“.</source>
        <translation>Aufgaben und Lösungen brauchen zwei verschiedene Dateien, nicht beide „%1“.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gespeichert.

„%1“
%2</source>
        <translation>Das Arbeitsblatt wurde nicht gespeichert.

„%1“
%2</translation>
    </message>
    <message>
        <source>Übungsblatt erstellen …</source>
        <translation>Übungsblatt erstellen …</translation>
    </message>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Schritt für Schritt</translation>
    </message>
    <message>
        <source>Übungsprotokoll</source>
        <translation>Übungsprotokoll</translation>
    </message>
    <message>
        <source>&amp;Üben</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Aufgabenreihe …</source>
        <translation>Aufgabenreihe …</translation>
    </message>
    <message>
        <source>Name …</source>
        <translation>Name …</translation>
    </message>
    <message>
        <source>Übungsprotokoll …</source>
        <translation>Übungsprotokoll …</translation>
    </message>
    <message>
        <source>Aufgabenreihe</source>
        <translation>Aufgabenreihe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wer übt? (leer: ohne Namen)</source>
        <translation>Wer übt? (leer: ohne Namen)</translation>
    </message>
    <message>
        <source>Alle %1 Aufgaben von Blatt Nr. %2 sind geübt: %3.</source>
        <translation>Alle %1 Aufgaben von Blatt Nr. %2 sind geübt: %3.</translation>
    </message>
    <message>
        <source>keine geprüft</source>
        <translation>keine geprüft</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll „%1“ kann nicht geschrieben werden: %2

Das Üben geht weiter, die Antworten werden aber nicht aufgeschrieben.</source>
        <translation>Das Übungsprotokoll „%1“ kann nicht geschrieben werden: %2

Das Üben geht weiter, die Antworten werden aber nicht aufgeschrieben.</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll „%1“ kann nicht gelesen werden: %2</source>
        <translation>Das Übungsprotokoll „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>leer: immer neue Aufgaben</source>
        <translation>leer: immer neue Aufgaben</translation>
    </message>
    <message>
        <source>Die Nummer eines Übungsblatts: seine Aufgaben der Reihe nach</source>
        <translation>Die Nummer eines Übungsblatts: seine Aufgaben der Reihe nach</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Antworten geprüft</source>
        <translation>Antworten geprüft</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>Fehler, die sich wiederholen</source>
        <translation>Fehler, die sich wiederholen</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Noch keine geprüften Antworten.</source>
        <translation>Noch keine geprüften Antworten.</translation>
    </message>
    <message>
        <source>Als CSV speichern …</source>
        <translation>Als CSV speichern …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Übungsprotokoll speichern</source>
        <translation>Übungsprotokoll speichern</translation>
    </message>
    <message>
        <source>Übungsprotokoll.csv</source>
        <translation>Übungsprotokoll.csv</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Zeit (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll wurde nicht gespeichert.

„%1“
%2</source>
        <translation>Das Übungsprotokoll wurde nicht gespeichert.

„%1“
%2</translation>
    </message>
    <message>
        <source>Übertrag vergessen</source>
        <translation>Übertrag vergessen</translation>
    </message>
    <message>
        <source>letzten Übertrag weggelassen</source>
        <translation>letzten Übertrag weggelassen</translation>
    </message>
    <message>
        <source>kleinere von größerer Ziffer abgezogen</source>
        <translation>kleinere von größerer Ziffer abgezogen</translation>
    </message>
    <message>
        <source>entbündelt, nächste Ziffer nicht verringert</source>
        <translation>entbündelt, nächste Ziffer nicht verringert</translation>
    </message>
    <message>
        <source>Entbündeln über eine 0</source>
        <translation>Entbündeln über eine 0</translation>
    </message>
    <message>
        <source>0 minus Ziffer als Ziffer geschrieben</source>
        <translation>0 minus Ziffer als Ziffer geschrieben</translation>
    </message>
    <message>
        <source>Teilergebnisse nicht eingerückt</source>
        <translation>Teilergebnisse nicht eingerückt</translation>
    </message>
    <message>
        <source>Zeile der 0 weggelassen</source>
        <translation>Zeile der 0 weggelassen</translation>
    </message>
    <message>
        <source>Komma an der falschen Stelle</source>
        <translation>Komma an der falschen Stelle</translation>
    </message>
    <message>
        <source>Komma nicht unter Komma</source>
        <translation>Komma nicht unter Komma</translation>
    </message>
    <message>
        <source>0 im Ergebnis vergessen</source>
        <translation>0 im Ergebnis vergessen</translation>
    </message>
    <message>
        <source>Rest vergessen</source>
        <translation>Rest vergessen</translation>
    </message>
    <message>
        <source>Periode vergessen</source>
        <translation>Periode vergessen</translation>
    </message>
    <message>
        <source>einzelner Rechenfehler</source>
        <translation>einzelner Rechenfehler</translation>
    </message>
    <message>
        <source>nicht erkannter Fehler</source>
        <translation>nicht erkannter Fehler</translation>
    </message>
    <message>
        <source>Rest als Nachkommastellen geschrieben</source>
        <translation>Rest als Nachkommastellen geschrieben</translation>
    </message>
    <message>
        <source>Komma nicht verschoben</source>
        <translation>Komma nicht verschoben</translation>
    </message>
    <message>
        <source>beim Rest aufgehört</source>
        <translation>beim Rest aufgehört</translation>
    </message>
    <message>
        <source>Übertrag immer als 1</source>
        <translation>Übertrag immer als 1</translation>
    </message>
    <message>
        <source>0 mal Ziffer als Ziffer genommen</source>
        <translation>0 mal Ziffer als Ziffer genommen</translation>
    </message>
    <message>
        <source>Periodenstrich über den falschen Ziffern</source>
        <translation>Periodenstrich über den falschen Ziffern</translation>
    </message>
    <message>
        <source>auch Ergebnisse unter 1 (wie 19 : 79)</source>
        <translation>auch Ergebnisse unter 1 (wie 19 : 79)</translation>
    </message>
    <message>
        <source>ohne Übertrag</source>
        <translation>ohne Übertrag</translation>
    </message>
    <message>
        <source>mit Übertrag</source>
        <translation>mit Übertrag</translation>
    </message>
    <message>
        <source>Entbündeln über eine Null</source>
        <translation>Entbündeln über eine Null</translation>
    </message>
    <message>
        <source>Kontrollsumme auf jeder Seite (Summe der Ergebnisse)</source>
        <translation>Kontrollsumme auf jeder Seite (Summe der Ergebnisse)</translation>
    </message>
    <message>
        <source>Stellen bei %1:</source>
        <translation>Stellen bei %1:</translation>
    </message>
    <message>
        <source>Nachkommastellen bei %1:</source>
        <translation>Nachkommastellen bei %1:</translation>
    </message>
    <message>
        <source>Größtes Ergebnis:</source>
        <translation>Größtes Ergebnis:</translation>
    </message>
    <message>
        <source>Überträge:</source>
        <translation>Überträge:</translation>
    </message>
    <message>
        <source>Subtraktion als:</source>
        <translation>Subtraktion als:</translation>
    </message>
    <message>
        <source>Arbeitsauftrag:</source>
        <translation>Arbeitsauftrag:</translation>
    </message>
    <message>
        <source>Überschlag</source>
        <translation>Überschlag</translation>
    </message>
    <message>
        <source>Üben: Ziffern schreiben, ein Klick, die Pfeiltasten und Tab wechseln das Kästchen, Komma setzt das Komma, R schreibt „Rest“, P markiert die Periode; Enter prüft, noch einmal Enter gibt einen Tipp, F7 zeigt die Lösung, Esc beendet.</source>
        <translation>Üben: Ziffern schreiben, ein Klick, die Pfeiltasten und Tab wechseln das Kästchen, Komma setzt das Komma, R schreibt „Rest“, P markiert die Periode; Enter prüft, noch einmal Enter gibt einen Tipp, F7 zeigt die Lösung, Esc beendet.</translation>
    </message>
    <message>
        <source>Hilfen</source>
        <translation>Hilfen</translation>
    </message>
    <message>
        <source>ohne Hilfen</source>
        <translation>ohne Hilfen</translation>
    </message>
    <message>
        <source>Auf dem Blatt steht schon etwas. Aufhören und es verwerfen?</source>
        <translation>Auf dem Blatt steht schon etwas. Aufhören und es verwerfen?</translation>
    </message>
    <message>
        <source>Nichts zu üben: %1</source>
        <translation>Nichts zu üben: %1</translation>
    </message>
    <message>
        <source>Multiplikation als:</source>
        <translation>Multiplikation als:</translation>
    </message>
    <message>
        <source>höchstens </source>
        <translation>höchstens </translation>
    </message>
    <message>
        <source>Nachkommastellen bis Periodenende:</source>
        <translation>Nachkommastellen bis Periodenende:</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Long Division</translation>
    </message>
    <message>
        <source>Short Division (Bus Stop)</source>
        <translation>Short Division (Bus Stop)</translation>
    </message>
    <message>
        <source>Long Multiplication</source>
        <translation>Long Multiplication</translation>
    </message>
    <message>
        <source>Deutschland</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Österreich</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Vereinigte Staaten</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Vereinigtes Königreich</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>&amp;Land</translation>
    </message>
</context>
</TS>
