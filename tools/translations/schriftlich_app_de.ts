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
        <source>Keine Berechtigung, dort zu schreiben.</source>
        <translation>Keine Berechtigung, dort zu schreiben.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz ist aufgebraucht.</source>
        <translation>Der zugeteilte Speicherplatz ist aufgebraucht.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>Den Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Unter diesem Namen gibt es schon einen Ordner.</translation>
    </message>
    <message>
        <source>Grund: %1</source>
        <translation>Grund: %1</translation>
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
        <source>Üben: Ziffern schreiben, ein Klick, die Pfeiltasten und Tab wechseln das Kästchen, Komma setzt das Komma, R schreibt „Rest“, P markiert die Periode; Enter prüft, noch einmal Enter gibt einen Tipp, F7 zeigt die Lösung, Esc beendet.</source>
        <translation>Üben: Ziffern schreiben, ein Klick, die Pfeiltasten und Tab wechseln das Kästchen, Komma setzt das Komma, R schreibt „Rest“, P markiert die Periode; Enter prüft, noch einmal Enter gibt einen Tipp, F7 zeigt die Lösung, Esc beendet.</translation>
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
</context>
</TS>
