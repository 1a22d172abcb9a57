<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Addition</name>
    <message>
        <source>The %1: there is only the carried %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1: there is only %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the %1 and the carried %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1, carry %2 to the %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1. Write the numbers in columns, ones under ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1. Write the numbers in columns with the decimal points lined up, and the point of the answer under them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeros fill the empty places: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer: %1 = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>A carry was not added: add the carried digit to the next column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The carry out of the leftmost column is missing: write it as the answer&apos;s first digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a column the smaller digit was taken from the larger one: where the top digit is smaller, regroup first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regrouping across a 0: the 0 becomes 9, and the digit to its left becomes one smaller too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 minus a digit is not that digit: regroup from the next place first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows were added without placeholder zeros: each row moves one place to the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row of a 0 digit was left out together with its placeholder zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The digits are right, but the decimal point is in the wrong place: count the decimal places again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers were lined up on the right, not decimal point under decimal point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 0 in the quotient is missing: where the divisor does not go, write 0 above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remainder is missing: write what is left over after R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quotient repeats: mark its repeating digits instead of stopping or rounding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One single fact is wrong and everything else is right: check each step again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This answer is not right, and no usual mistake explains it: work through the steps again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remainder was written after a decimal point: a remainder is written after R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The divisor&apos;s decimal point was dropped but the dividend&apos;s was kept: move both by the same places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stopped after the dividend&apos;s last digit: write zeros after the decimal point and go on dividing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A carry of 2 or more was carried as 1: carry the whole tens digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 times a digit is 0, not the digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The digits are right, but the repeating part is marked on the wrong digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You regrouped, but the place you took the ten from still shows its old digit: cross it out and write its new value above it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongDivision</name>
    <message>
        <source>Divide %1 by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First move both decimal points 1 place to the right, so that the divisor is a whole number: %1 becomes %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not go into %2, so divide %3 first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide: %1, so write 0 in the quotient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide: %1. Write %2 above, and work out the rest in your head: %3 − %2 %4 %5 = %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide: %1. Multiply: %2 %3 %4 = %5. Subtract: %6 − %5 = %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to carry: go on with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry the %1 to the next digit: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a 0 after the dividend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring down the %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a 0 after the dividend and bring it down: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next digit is the dividend&apos;s first after its point: write the point in the quotient, straight above the dividend&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dividend&apos;s digits are used up: write a point after it and one straight above it in the quotient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is left over: %1 = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more digits to bring down, and %1 is left over: %2 = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remainder %1 has come up before, so the digits repeat from here: %2 = %3 with %4 repeating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remainder %1 has come up before, but the repeating part has more than %2 digits: stop here. %3 ≈ %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after %1 steps, although there is a remainder: %2 ≈ %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter both numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot divide by 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First move both decimal points %1 places to the right, so that the divisor is a whole number: %2 becomes %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongMultiplication</name>
    <message>
        <source>ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadrillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten quadrillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred quadrillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %n from the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, which is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply %1. Write the numbers lined up on the right, one digit in each column, and multiply the top number by one digit of the bottom number at a time, starting with the ones digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers line up on the right, not on the decimal point: multiply as if there were no decimal points, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carries are written small above the top number, each row&apos;s above the last row&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carries are written small under the row, in the column they are added to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: write %1, carry %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 digit is 0: %2 = 0, so it gets no row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross out the last row&apos;s carries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write a placeholder 0 in the ones place first, then multiply by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write placeholder zeros in the ones and tens places first, then multiply by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write %2 placeholder zeros first, in the ones through %3 places, then multiply by %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, write %1, carry %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the rows column by column from the right: %1 = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n decimal place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 and %3 has %4: %5 + %6 = %7, so the product has %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count %n place from the right of %1 and write the decimal point there: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count %n places from the right of %1 and write the decimal point there: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has only %2, so write a 0 in front of the decimal point: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has only %2, so write %n zeros in front of it, the first of them before the decimal point: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>billionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billionth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-millionth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-millionth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millionth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-thousandth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-thousandth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousandth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundredth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten thousand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred thousand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>million</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten million</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred million</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchoolDivision</name>
    <message>
        <source>Task: %1 : %2.</source>
        <translation>Aufgabe: %1 : %2.</translation>
    </message>
    <message>
        <source>First the comma is moved until the divisor has none: both numbers times 1%1, which gives %2 : %3.</source>
        <translation>Zuerst wird das Komma verschoben, bis der Teiler keins mehr hat: beide Zahlen mal 1%1, das gibt %2 : %3.</translation>
    </message>
    <message>
        <source>%1 is smaller than %2: first %3 is divided.</source>
        <translation>%1 ist kleiner als %2: zuerst wird %3 geteilt.</translation>
    </message>
    <message>
        <source>%1 : %2 = 0 remainder %1 – a 0 goes into the result.</source>
        <translation>%1 : %2 = 0 Rest %1 – ins Ergebnis kommt eine 0.</translation>
    </message>
    <message>
        <source>Divide: %1 : %2 = %3 remainder %4.</source>
        <translation>Teilen: %1 : %2 = %3 Rest %4.</translation>
    </message>
    <message>
        <source>Multiply and subtract in your head: %1%2%3%4%5 = %6.</source>
        <translation>Malnehmen und abziehen im Kopf: %1%2%3%4%5 = %6.</translation>
    </message>
    <message>
        <source>Multiply: %1%2%3 = %4. Subtract: %5%6%4 = %7.</source>
        <translation>Malnehmen: %1%2%3 = %4. Abziehen: %5%6%4 = %7.</translation>
    </message>
    <message>
        <source>Bring down: the %1%2%3.</source>
        <translation>Herunterholen: die %1%2%3.</translation>
    </message>
    <message>
        <source>Bring down: a 0%1%2.</source>
        <translation>Herunterholen: eine 0%1%2.</translation>
    </message>
    <message>
        <source>The first digit after the comma is brought down: the comma goes into the result.</source>
        <translation>Die erste Ziffer nach dem Komma ist heruntergeholt: ins Ergebnis kommt das Komma.</translation>
    </message>
    <message>
        <source>All digits are brought down: the comma goes into the result.</source>
        <translation>Alle Ziffern sind heruntergeholt: ins Ergebnis kommt das Komma.</translation>
    </message>
    <message>
        <source>The division comes out: %1 = %2.</source>
        <translation>Die Division geht auf: %1 = %2.</translation>
    </message>
    <message>
        <source>All digits are brought down, the remainder %1 is left: %2 = %3.</source>
        <translation>Alle Ziffern sind heruntergeholt, es bleibt der Rest %1: %2 = %3.</translation>
    </message>
    <message>
        <source>The remainder %1 came before: from here everything repeats. %2 = %3 with period %4.</source>
        <translation>Der Rest %1 kam schon vor: ab hier wiederholt sich alles. %2 = %3 mit Periode %4.</translation>
    </message>
    <message>
        <source>The remainder %1 came before, but the period has more than %2 digits: stop here. %3 ≈ %4.</source>
        <translation>Der Rest %1 kam schon vor, aber die Periode hat mehr als %2 Ziffern: hier wird aufgehört. %3 ≈ %4.</translation>
    </message>
    <message>
        <source>After %1 steps the division stops, although a remainder is left: %2 ≈ %3.</source>
        <translation>Nach %1 Schritten wird aufgehört, obwohl ein Rest bleibt: %2 ≈ %3.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name: ____________________   Class: ______   Date: ____________</source>
        <translation>Name: ____________________   Klasse: ______   Datum: ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Answers: %1</source>
        <translation>Lösungen: %1</translation>
    </message>
    <message>
        <source>Check sum: %1</source>
        <translation>Kontrollsumme: %1</translation>
    </message>
    <message>
        <source>Check sum of page %1: %2</source>
        <translation>Kontrollsumme Seite %1: %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>Written calculation: mixed tasks</source>
        <translation>Schriftliches Rechnen: gemischte Aufgaben</translation>
    </message>
    <message>
        <source>Work out each task in writing.</source>
        <translation>Rechne schriftlich.</translation>
    </message>
    <message>
        <source>Long Multiplication</source>
        <translation>Schriftliche Multiplikation</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Schriftliche Division</translation>
    </message>
    <message>
        <source>Column Addition</source>
        <translation>Schriftliche Addition</translation>
    </message>
    <message>
        <source>Column Subtraction</source>
        <translation>Schriftliche Subtraktion</translation>
    </message>
</context>
<context>
    <name>Subtraction</name>
    <message>
        <source>the %1 %2 becomes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 %2 become %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1: 0 is left, and a zero in front is not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1: there is nothing to take from %2. Write %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract the %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t take %1 from %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t take %1 from %2, and there are no %3 to regroup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regroup 1 %1 as 10 %2;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regroup 1 %1 as 10 %2;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A zero in front is not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %2 from %1. Write the numbers in columns, ones under ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %2 from %1. Write the numbers in columns with the decimal points lined up, and the point of the answer under them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeros fill the empty places: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer: %1 = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
