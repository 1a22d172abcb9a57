<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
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
        <source>First move both decimal points %3 places to the right, so that the divisor is a whole number: %1 becomes %2.</source>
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
</context>
</TS>
