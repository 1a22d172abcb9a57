<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Exercises</name>
    <message>
        <source>ganzzahligem Ergebnis</source>
        <translation>ganzzahligem Ergebnis</translation>
    </message>
    <message>
        <source>endlichem, nicht ganzzahligem Ergebnis</source>
        <translation>endlichem, nicht ganzzahligem Ergebnis</translation>
    </message>
    <message>
        <source>periodischem Ergebnis (Periode von 1 bis 24 Stellen)</source>
        <translation>periodischem Ergebnis (Periode von 1 bis 24 Stellen)</translation>
    </message>
    <message>
        <source>einem Rest</source>
        <translation>einem Rest</translation>
    </message>
    <message>
        <source>%1 mit %2:%3 Stellen und %4:%5 Nachkommastellen</source>
        <translation>%1 mit %2:%3 Stellen und %4:%5 Nachkommastellen</translation>
    </message>
    <message>
        <source>%1 ohne negatives Ergebnis</source>
        <translation>%1 ohne negatives Ergebnis</translation>
    </message>
    <message>
        <source>%1 mit %2:%3 Stellen</source>
        <translation>%1 mit %2:%3 Stellen</translation>
    </message>
    <message>
        <source>%1 und %2:%3 Nachkommastellen</source>
        <translation>%1 und %2:%3 Nachkommastellen</translation>
    </message>
    <message>
        <source>%1 und periodischem Ergebnis (Periode von 1 Stelle)</source>
        <translation>%1 und periodischem Ergebnis (Periode von 1 Stelle)</translation>
    </message>
    <message>
        <source>%1 und periodischem Ergebnis (Periode von 1 bis %2 Stellen)</source>
        <translation>%1 und periodischem Ergebnis (Periode von 1 bis %2 Stellen)</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 und einer Periode von höchstens 1 Stelle</source>
        <translation>%1 und einer Periode von höchstens 1 Stelle</translation>
    </message>
    <message>
        <source>%1 und einer Periode von höchstens %2 Stellen</source>
        <translation>%1 und einer Periode von höchstens %2 Stellen</translation>
    </message>
    <message>
        <source>%1 ohne Divisoren wie 10, 20 oder 100</source>
        <translation>%1 ohne Divisoren wie 10, 20 oder 100</translation>
    </message>
    <message>
        <source>Jede Zahl hat</source>
        <translation>Jede Zahl hat</translation>
    </message>
    <message>
        <source>Die Anzahl der Aufgaben muss von %1 bis %2 reichen, nicht %3.</source>
        <translation>Die Anzahl der Aufgaben muss von %1 bis %2 reichen, nicht %3.</translation>
    </message>
    <message>
        <source>Jede Zahl hat %1 bis %2 Stellen, nicht %3:%4.</source>
        <translation>Jede Zahl hat %1 bis %2 Stellen, nicht %3:%4.</translation>
    </message>
    <message>
        <source>Der Dividend braucht mindestens so viele Stellen wie der Divisor, nicht %1:%2.</source>
        <translation>Der Dividend braucht mindestens so viele Stellen wie der Divisor, nicht %1:%2.</translation>
    </message>
    <message>
        <source>Die Art des Ergebnisses gibt es nur bei der Division.</source>
        <translation>Die Art des Ergebnisses gibt es nur bei der Division.</translation>
    </message>
    <message>
        <source>%1 höchstens so viele Nachkommastellen wie Stellen, nicht %2:%3 bei %4:%5 Stellen.</source>
        <translation>%1 höchstens so viele Nachkommastellen wie Stellen, nicht %2:%3 bei %4:%5 Stellen.</translation>
    </message>
    <message>
        <source>Jede Rechenart kommt in einer Mischung nur einmal vor.</source>
        <translation>Jede Rechenart kommt in einer Mischung nur einmal vor.</translation>
    </message>
    <message>
        <source>%1 Rechenarten brauchen mindestens %1 Aufgaben, nicht %2.</source>
        <translation>%1 Rechenarten brauchen mindestens %1 Aufgaben, nicht %2.</translation>
    </message>
    <message>
        <source>Eine Periode gibt es nur bei der Division.</source>
        <translation>Eine Periode gibt es nur bei der Division.</translation>
    </message>
    <message>
        <source>Divisoren gibt es nur bei der Division.</source>
        <translation>Divisoren gibt es nur bei der Division.</translation>
    </message>
    <message>
        <source>Einen Rest gibt es nur bei der Division.</source>
        <translation>Einen Rest gibt es nur bei der Division.</translation>
    </message>
    <message>
        <source>Mit Rest angegeben hat ein Ergebnis keine Nachkommastellen: das passt nicht zu %1.</source>
        <translation>Mit Rest angegeben hat ein Ergebnis keine Nachkommastellen: das passt nicht zu %1.</translation>
    </message>
    <message>
        <source>Mit Rest wird nur mit ganzen Zahlen geteilt, nicht mit %1:%2 Nachkommastellen.</source>
        <translation>Mit Rest wird nur mit ganzen Zahlen geteilt, nicht mit %1:%2 Nachkommastellen.</translation>
    </message>
    <message>
        <source>Divisionen mit Komma oder mit Rest zeigt die Darstellung ‚Kompakt‘ nicht; bitte ‚Schulheft‘ oder ‚Kurzform‘ wählen.</source>
        <translation>Divisionen mit Komma oder mit Rest zeigt die Darstellung ‚Kompakt‘ nicht; bitte ‚Schulheft‘ oder ‚Kurzform‘ wählen.</translation>
    </message>
    <message>
        <source>Eine längste Periode passt nur zu periodischem oder beliebigem Ergebnis, nicht zu %1.</source>
        <translation>Eine längste Periode passt nur zu periodischem oder beliebigem Ergebnis, nicht zu %1.</translation>
    </message>
    <message>
        <source>Die längste Periode hat 1 bis %1 Stellen, nicht %2.</source>
        <translation>Die längste Periode hat 1 bis %1 Stellen, nicht %2.</translation>
    </message>
    <message>
        <source>Auf einer Seite stehen 1 bis %1 Aufgaben, nicht %2.</source>
        <translation>Auf einer Seite stehen 1 bis %1 Aufgaben, nicht %2.</translation>
    </message>
    <message>
        <source>Die Überschrift ist zu lang: In %1 Zeilen passt sie nicht aufs Blatt.</source>
        <translation>Die Überschrift ist zu lang: In %1 Zeilen passt sie nicht aufs Blatt.</translation>
    </message>
    <message>
        <source>Es gibt keine %1.</source>
        <translation>Es gibt keine %1.</translation>
    </message>
    <message>
        <source>Es gibt nur %1 verschiedene %2, nicht %3.</source>
        <translation>Es gibt nur %1 verschiedene %2, nicht %3.</translation>
    </message>
    <message>
        <source>%1 sind zu selten: in %2 Versuchen fanden sich nur %3 von %4 Aufgaben. Bitte andere Stellenzahlen oder eine andere Art wählen.</source>
        <translation>%1 sind zu selten: in %2 Versuchen fanden sich nur %3 von %4 Aufgaben. Bitte andere Stellenzahlen oder eine andere Art wählen.</translation>
    </message>
    <message>
        <source>Multiplikationen</source>
        <translation>Multiplikationen</translation>
    </message>
    <message>
        <source>Ein Faktor hat</source>
        <translation>Ein Faktor hat</translation>
    </message>
    <message>
        <source>Divisionen</source>
        <translation>Divisionen</translation>
    </message>
    <message>
        <source>Dividend und Divisor haben</source>
        <translation>Dividend und Divisor haben</translation>
    </message>
    <message>
        <source>Additionen</source>
        <translation>Additionen</translation>
    </message>
    <message>
        <source>Ein Summand hat</source>
        <translation>Ein Summand hat</translation>
    </message>
    <message>
        <source>Subtraktionen</source>
        <translation>Subtraktionen</translation>
    </message>
    <message>
        <source>Minuend und Subtrahend haben</source>
        <translation>Minuend und Subtrahend haben</translation>
    </message>
    <message>
        <source>%1 und Ergebnissen bis %2</source>
        <translation>%1 und Ergebnissen bis %2</translation>
    </message>
    <message>
        <source>%1 ohne Übertrag</source>
        <translation>%1 ohne Übertrag</translation>
    </message>
    <message>
        <source>%1 mit Übertrag</source>
        <translation>%1 mit Übertrag</translation>
    </message>
    <message>
        <source>%1 mit Entbündeln über eine Null</source>
        <translation>%1 mit Entbündeln über eine Null</translation>
    </message>
    <message>
        <source>%1, jedes Ergebnis mindestens 1</source>
        <translation>%1, jedes Ergebnis mindestens 1</translation>
    </message>
    <message>
        <source>Das größte Ergebnis ist eine Zahl ab 1, nicht %1.</source>
        <translation>Das größte Ergebnis ist eine Zahl ab 1, nicht %1.</translation>
    </message>
    <message>
        <source>Überträge gibt es bei Addition, Subtraktion und Multiplikation, nicht bei der Division.</source>
        <translation>Überträge gibt es bei Addition, Subtraktion und Multiplikation, nicht bei der Division.</translation>
    </message>
    <message>
        <source>Entbündeln über eine Null gibt es nur auf einem Blatt mit Subtraktionen allein.</source>
        <translation>Entbündeln über eine Null gibt es nur auf einem Blatt mit Subtraktionen allein.</translation>
    </message>
    <message>
        <source>Eine Kontrollsumme geht nur mit Ergebnissen ohne Periode und ohne Rest; bitte bei der Division ‚ganzzahlig‘ oder ‚endlich‘ wählen.</source>
        <translation>Eine Kontrollsumme geht nur mit Ergebnissen ohne Periode und ohne Rest; bitte bei der Division ‚ganzzahlig‘ oder ‚endlich‘ wählen.</translation>
    </message>
    <message>
        <source>Auf dem Blatt sind keine %1: Stellen oder Nachkommastellen für sie passen nicht.</source>
        <translation>Auf dem Blatt sind keine %1: Stellen oder Nachkommastellen für sie passen nicht.</translation>
    </message>
    <message>
        <source>Ein Verfahren der Subtraktion gibt es nur mit Subtraktionen.</source>
        <translation>Ein Verfahren der Subtraktion gibt es nur mit Subtraktionen.</translation>
    </message>
    <message>
        <source>%1 und höchstens %2 Nachkommastellen bis zum Ende der Periode</source>
        <translation>%1 und höchstens %2 Nachkommastellen bis zum Ende der Periode</translation>
    </message>
    <message>
        <source>Nachkommastellen bis zum Ende der Periode passen nur zu periodischem oder beliebigem Ergebnis, nicht zu %1.</source>
        <translation>Nachkommastellen bis zum Ende der Periode passen nur zu periodischem oder beliebigem Ergebnis, nicht zu %1.</translation>
    </message>
    <message>
        <source>Bis zum Ende der Periode hat ein Ergebnis 1 bis %1 Nachkommastellen, nicht %2.</source>
        <translation>Bis zum Ende der Periode hat ein Ergebnis 1 bis %1 Nachkommastellen, nicht %2.</translation>
    </message>
    <message>
        <source>Eine Periode von %1 Stellen endet nicht schon nach %2 Nachkommastellen.</source>
        <translation>Eine Periode von %1 Stellen endet nicht schon nach %2 Nachkommastellen.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>‚%1‘ ist keine Zahl.</source>
        <translation>‚%1‘ ist keine Zahl.</translation>
    </message>
    <message>
        <source>‚%1‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben.</source>
        <translation>‚%1‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz ist aufgebraucht.</source>
        <translation>Der zugeteilte Speicherplatz ist aufgebraucht.</translation>
    </message>
    <message>
        <source>Die Datei wäre zu groß.</source>
        <translation>Die Datei wäre zu groß.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>Den Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Ein Teil des Pfades ist kein Ordner.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Unter diesem Namen gibt es schon einen Ordner.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, dort zu schreiben.</source>
        <translation>Keine Berechtigung, dort zu schreiben.</translation>
    </message>
    <message>
        <source>Das ist dort nicht erlaubt.</source>
        <translation>Das ist dort nicht erlaubt.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Der Empfänger hat die Ausgabe geschlossen.</source>
        <translation>Der Empfänger hat die Ausgabe geschlossen.</translation>
    </message>
    <message>
        <source>Die Ausgabe ist nicht geöffnet.</source>
        <translation>Die Ausgabe ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben auf den Datenträger.</source>
        <translation>Fehler beim Schreiben auf den Datenträger.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Es fehlt eine Zahl.</source>
        <translation>Es fehlt eine Zahl.</translation>
    </message>
    <message>
        <source>„%1“ hat zu viele Ziffern.</source>
        <translation>„%1“ hat zu viele Ziffern.</translation>
    </message>
    <message>
        <source>Durch 0 kann man nicht teilen.</source>
        <translation>Durch 0 kann man nicht teilen.</translation>
    </message>
</context>
</TS>
