<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LongMultiplication</name>
    <message>
        <source>ones</source>
        <translation>ones</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>hundreds</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>thousands</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>ten thousands</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>hundred thousands</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millions</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>ten millions</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>hundred millions</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>billions</translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation>ten billions</translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation>hundred billions</translation>
    </message>
    <message>
        <source>trillions</source>
        <translation>trillions</translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation>ten trillions</translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation>hundred trillions</translation>
    </message>
    <message>
        <source>quadrillions</source>
        <translation>quadrillions</translation>
    </message>
    <message>
        <source>ten quadrillions</source>
        <translation>ten quadrillions</translation>
    </message>
    <message>
        <source>hundred quadrillions</source>
        <translation>hundred quadrillions</translation>
    </message>
    <message>
        <source>column %n from the right</source>
        <translation>column %n from the right</translation>
    </message>
    <message>
        <source>, which is %1</source>
        <translation>, which is %1</translation>
    </message>
    <message>
        <source>Multiply %1. Write the numbers lined up on the right, one digit in each column, and multiply the top number by one digit of the bottom number at a time, starting with the ones digit.</source>
        <translation>Multiply %1. Write the numbers in columns lined up on the right, one digit in each column, and multiply the top number by each digit of the bottom number in turn, starting with the ones digit.</translation>
    </message>
    <message>
        <source>The numbers line up on the right, not on the decimal point: multiply as if there were no decimal points, %1.</source>
        <translation>The numbers line up on the right, not on the decimal point: multiply as if there were no decimal points, %1.</translation>
    </message>
    <message>
        <source>Carries are written small above the top number, each row&apos;s above the last row&apos;s.</source>
        <translation>Carries are written small above the top number, each row&apos;s above the last row&apos;s.</translation>
    </message>
    <message>
        <source>Carries are written small under the row, in the column they are added to.</source>
        <translation>Carried digits are written small under the row, in the column they are added to.</translation>
    </message>
    <message>
        <source>: write %1, carry %2</source>
        <translation>: write %1, carry %2</translation>
    </message>
    <message>
        <source>: write %1</source>
        <translation>: write %1</translation>
    </message>
    <message>
        <source>The %1 digit is 0: %2 = 0, so it gets no row.</source>
        <translation>The %1 digit is 0: %2 = 0, so it needs no row of its own.</translation>
    </message>
    <message>
        <source>Cross out the last row&apos;s carries.</source>
        <translation>Cross out the last row&apos;s carries.</translation>
    </message>
    <message>
        <source>%1: write a placeholder 0 in the ones place first, then multiply by %2.</source>
        <translation>%1: first put a 0 in the ones column as a placeholder, then multiply by %2.</translation>
    </message>
    <message>
        <source>%1: write placeholder zeros in the ones and tens places first, then multiply by %2.</source>
        <translation>%1: first put zeros in the ones and tens columns as placeholders, then multiply by %2.</translation>
    </message>
    <message>
        <source>%1: write %2 placeholder zeros first, in the ones through %3 places, then multiply by %4.</source>
        <translation>%1: first put %2 zeros in the ones to %3 columns as placeholders, then multiply by %4.</translation>
    </message>
    <message>
        <source>, write %1, carry %2</source>
        <translation>, write %1, carry %2</translation>
    </message>
    <message>
        <source>Add the rows column by column from the right: %1 = %2.</source>
        <translation>Add the rows column by column from the right: %1 = %2.</translation>
    </message>
    <message>
        <source>%n decimal place</source>
        <translation>%n decimal place</translation>
    </message>
    <message>
        <source>%n decimal places</source>
        <translation>%n decimal places</translation>
    </message>
    <message>
        <source>%1 has %2 and %3 has %4: %5 + %6 = %7, so the product has %8.</source>
        <translation>%1 has %2 and %3 has %4: %5 + %6 = %7, so the product has %8.</translation>
    </message>
    <message>
        <source>%n digit</source>
        <translation>%n digit</translation>
    </message>
    <message>
        <source>%n digits</source>
        <translation>%n digits</translation>
    </message>
    <message>
        <source>Count %n place from the right of %1 and write the decimal point there: %2.</source>
        <translation>Count %n place from the right of %1 and write the decimal point there: %2.</translation>
    </message>
    <message>
        <source>Count %n places from the right of %1 and write the decimal point there: %2.</source>
        <translation>Count %n places from the right of %1 and write the decimal point there: %2.</translation>
    </message>
    <message>
        <source>%1 has only %2, so write a 0 in front of the decimal point: %3.</source>
        <translation>%1 has only %2, so write a 0 in front of the decimal point: %3.</translation>
    </message>
    <message>
        <source>%1 has only %2, so write %n zeros in front of it, the first of them before the decimal point: %3.</source>
        <translation>%1 has only %2, so write %n zeros in front of it, the first of them before the decimal point: %3.</translation>
    </message>
    <message>
        <source>So %1.</source>
        <translation>So %1.</translation>
    </message>
</context>
</TS>
