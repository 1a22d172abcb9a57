<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Exercises</name>
    <message>
        <source>ganzzahligem Ergebnis</source>
        <translation>a whole quotient</translation>
    </message>
    <message>
        <source>endlichem, nicht ganzzahligem Ergebnis</source>
        <translation>a finite quotient that is not whole</translation>
    </message>
    <message>
        <source>periodischem Ergebnis (Periode von 1 bis 24 Stellen)</source>
        <translation>a repeating quotient (a period of 1 to 24 digits)</translation>
    </message>
    <message>
        <source>einem Rest</source>
        <translation>a remainder</translation>
    </message>
    <message>
        <source>%1 mit %2:%3 Stellen und %4:%5 Nachkommastellen</source>
        <translation>%1 with %2:%3 digits and %4:%5 decimals</translation>
    </message>
    <message>
        <source>%1 ohne negatives Ergebnis</source>
        <translation>%1 without a negative result</translation>
    </message>
    <message>
        <source>%1 mit %2:%3 Stellen</source>
        <translation>%1 with %2:%3 digits</translation>
    </message>
    <message>
        <source>%1 und %2:%3 Nachkommastellen</source>
        <translation>%1 and %2:%3 decimals</translation>
    </message>
    <message>
        <source>%1 und periodischem Ergebnis (Periode von 1 Stelle)</source>
        <translation>%1 and a repeating quotient (a period of 1 digit)</translation>
    </message>
    <message>
        <source>%1 und periodischem Ergebnis (Periode von 1 bis %2 Stellen)</source>
        <translation>%1 and a repeating quotient (a period of 1 to %2 digits)</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 und einer Periode von höchstens 1 Stelle</source>
        <translation>%1 and a period of at most 1 digit</translation>
    </message>
    <message>
        <source>%1 und einer Periode von höchstens %2 Stellen</source>
        <translation>%1 and a period of at most %2 digits</translation>
    </message>
    <message>
        <source>%1 ohne Divisoren wie 10, 20 oder 100</source>
        <translation>%1 without divisors like 10, 20 or 100</translation>
    </message>
    <message>
        <source>Jede Zahl hat</source>
        <translation>every number has</translation>
    </message>
    <message>
        <source>Die Anzahl der Aufgaben muss von %1 bis %2 reichen, nicht %3.</source>
        <translation>the number of tasks must be from %1 to %2, not %3</translation>
    </message>
    <message>
        <source>Jede Zahl hat %1 bis %2 Stellen, nicht %3:%4.</source>
        <translation>every number has %1 to %2 digits, not %3:%4</translation>
    </message>
    <message>
        <source>Der Dividend braucht mindestens so viele Stellen wie der Divisor, nicht %1:%2.</source>
        <translation>a dividend needs at least as many digits as its divisor, not %1:%2</translation>
    </message>
    <message>
        <source>Die Art des Ergebnisses gibt es nur bei der Division.</source>
        <translation>the kind of result is for division only</translation>
    </message>
    <message>
        <source>%1 höchstens so viele Nachkommastellen wie Stellen, nicht %2:%3 bei %4:%5 Stellen.</source>
        <translation>%1 at most as many decimals as digits, not %2:%3 with %4:%5 digits</translation>
    </message>
    <message>
        <source>Jede Rechenart kommt in einer Mischung nur einmal vor.</source>
        <translation>a mix names each method once</translation>
    </message>
    <message>
        <source>%1 Rechenarten brauchen mindestens %1 Aufgaben, nicht %2.</source>
        <translation>%1 methods need at least %1 tasks, not %2</translation>
    </message>
    <message>
        <source>Eine Periode gibt es nur bei der Division.</source>
        <translation>a period is for division only</translation>
    </message>
    <message>
        <source>Divisoren gibt es nur bei der Division.</source>
        <translation>divisors are for division only</translation>
    </message>
    <message>
        <source>Einen Rest gibt es nur bei der Division.</source>
        <translation>a remainder is for division only</translation>
    </message>
    <message>
        <source>Mit Rest angegeben hat ein Ergebnis keine Nachkommastellen: das passt nicht zu %1.</source>
        <translation>a quotient with its remainder has no decimals: it does not go with %1</translation>
    </message>
    <message>
        <source>Mit Rest wird nur mit ganzen Zahlen geteilt, nicht mit %1:%2 Nachkommastellen.</source>
        <translation>a remainder is for whole numbers only, not for %1:%2 decimals</translation>
    </message>
    <message>
        <source>Divisionen mit Komma oder mit Rest zeigt die Darstellung ‚Kompakt‘ nicht; bitte ‚Schulheft‘ oder ‚Kurzform‘ wählen.</source>
        <translation>the compact layout shows no division with decimals or a remainder; please choose school or short</translation>
    </message>
    <message>
        <source>Eine längste Periode passt nur zu periodischem oder beliebigem Ergebnis, nicht zu %1.</source>
        <translation>a longest period goes only with a repeating or any quotient, not with %1</translation>
    </message>
    <message>
        <source>Die längste Periode hat 1 bis %1 Stellen, nicht %2.</source>
        <translation>the longest period has 1 to %1 digits, not %2</translation>
    </message>
    <message>
        <source>Auf einer Seite stehen 1 bis %1 Aufgaben, nicht %2.</source>
        <translation>a page holds 1 to %1 tasks, not %2</translation>
    </message>
    <message>
        <source>Die Überschrift ist zu lang: In %1 Zeilen passt sie nicht aufs Blatt.</source>
        <translation>the title is too long: it does not fit the page in %1 lines</translation>
    </message>
    <message>
        <source>Es gibt keine %1.</source>
        <translation>there are no %1</translation>
    </message>
    <message>
        <source>Es gibt nur %1 verschiedene %2, nicht %3.</source>
        <translation>there are only %1 different %2, not %3</translation>
    </message>
    <message>
        <source>%1 sind zu selten: in %2 Versuchen fanden sich nur %3 von %4 Aufgaben. Bitte andere Stellenzahlen oder eine andere Art wählen.</source>
        <translation>%1 are too rare: %2 tries found only %3 of %4 tasks; please choose other digits or another kind</translation>
    </message>
    <message>
        <source>Multiplikationen</source>
        <translation>multiplications</translation>
    </message>
    <message>
        <source>Ein Faktor hat</source>
        <translation>a factor has</translation>
    </message>
    <message>
        <source>Divisionen</source>
        <translation>divisions</translation>
    </message>
    <message>
        <source>Dividend und Divisor haben</source>
        <translation>a dividend and a divisor have</translation>
    </message>
    <message>
        <source>Additionen</source>
        <translation>additions</translation>
    </message>
    <message>
        <source>Ein Summand hat</source>
        <translation>a summand has</translation>
    </message>
    <message>
        <source>Subtraktionen</source>
        <translation>subtractions</translation>
    </message>
    <message>
        <source>Minuend und Subtrahend haben</source>
        <translation>a minuend and a subtrahend have</translation>
    </message>
    <message>
        <source>%1 und Ergebnissen bis %2</source>
        <translation>%1 and results up to %2</translation>
    </message>
    <message>
        <source>%1 ohne Übertrag</source>
        <translation>%1 without a carry</translation>
    </message>
    <message>
        <source>%1 mit Übertrag</source>
        <translation>%1 with a carry</translation>
    </message>
    <message>
        <source>%1 mit Entbündeln über eine Null</source>
        <translation>%1 with unbundling across a zero</translation>
    </message>
    <message>
        <source>%1, jedes Ergebnis mindestens 1</source>
        <translation>%1, every quotient at least 1</translation>
    </message>
    <message>
        <source>Das größte Ergebnis ist eine Zahl ab 1, nicht %1.</source>
        <translation>the largest result is a number from 1, not %1</translation>
    </message>
    <message>
        <source>Überträge gibt es bei Addition, Subtraktion und Multiplikation, nicht bei der Division.</source>
        <translation>carries are for addition, subtraction and multiplication, not for division</translation>
    </message>
    <message>
        <source>Entbündeln über eine Null gibt es nur auf einem Blatt mit Subtraktionen allein.</source>
        <translation>unbundling across a zero is only for a sheet of subtractions alone</translation>
    </message>
    <message>
        <source>Eine Kontrollsumme geht nur mit Ergebnissen ohne Periode und ohne Rest; bitte bei der Division ‚ganzzahlig‘ oder ‚endlich‘ wählen.</source>
        <translation>a check sum needs results without a period or a remainder; please choose exact or terminating divisions</translation>
    </message>
    <message>
        <source>Auf dem Blatt sind keine %1: Stellen oder Nachkommastellen für sie passen nicht.</source>
        <translation>there are no %1 on the sheet: digits or decimals for them do not fit</translation>
    </message>
    <message>
        <source>Ein Verfahren der Subtraktion gibt es nur mit Subtraktionen.</source>
        <translation>a subtraction method is for subtractions only</translation>
    </message>
    <message>
        <source>%1 und höchstens %2 Nachkommastellen bis zum Ende der Periode</source>
        <translation>%1 and at most %2 decimals up to the end of the period</translation>
    </message>
    <message>
        <source>Nachkommastellen bis zum Ende der Periode passen nur zu periodischem oder beliebigem Ergebnis, nicht zu %1.</source>
        <translation>the decimals up to the end of a period go only with a repeating or any quotient, not with %1</translation>
    </message>
    <message>
        <source>Bis zum Ende der Periode hat ein Ergebnis 1 bis %1 Nachkommastellen, nicht %2.</source>
        <translation>a quotient has 1 to %1 decimals up to the end of its period, not %2</translation>
    </message>
    <message>
        <source>Eine Periode von %1 Stellen endet nicht schon nach %2 Nachkommastellen.</source>
        <translation>a period of %1 digits cannot end after only %2 decimals</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>‚%1‘ ist keine Zahl.</source>
        <translation>&apos;%1&apos; is not a number.</translation>
    </message>
    <message>
        <source>‚%1‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben.</source>
        <translation>&apos;%1&apos; is negative: please enter numbers without a minus sign.</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz ist aufgebraucht.</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Die Datei wäre zu groß.</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Keine Berechtigung, dort zu schreiben.</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Das ist dort nicht erlaubt.</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Der Empfänger hat die Ausgabe geschlossen.</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>Die Ausgabe ist nicht geöffnet.</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben auf den Datenträger.</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>File name too long</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Es fehlt eine Zahl.</source>
        <translation>a number is missing</translation>
    </message>
    <message>
        <source>„%1“ hat zu viele Ziffern.</source>
        <translation>&apos;%1&apos; has too many digits</translation>
    </message>
    <message>
        <source>Durch 0 kann man nicht teilen.</source>
        <translation>division by 0 is not possible</translation>
    </message>
</context>
</TS>
