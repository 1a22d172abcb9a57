<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Addition</name>
    <message>
        <source>The %1: there is only the carried %2.</source>
        <translation>The %1: there is only the carried %2.</translation>
    </message>
    <message>
        <source>The %1: there is only %2.</source>
        <translation>The %1: there is only %2.</translation>
    </message>
    <message>
        <source>Add the %1 and the carried %2: %3.</source>
        <translation>Add the %1 and the carried %2: %3.</translation>
    </message>
    <message>
        <source>Add the %1: %2.</source>
        <translation>Add the %1: %2.</translation>
    </message>
    <message>
        <source>Write %1, carry %2 to the %3.</source>
        <translation>Write %1 and carry %2 under the line, in the %3.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Write %1.</translation>
    </message>
    <message>
        <source>Add %1. Write the numbers in columns, ones under ones.</source>
        <translation>Add %1. Write the numbers in columns, ones under ones.</translation>
    </message>
    <message>
        <source>Add %1. Write the numbers in columns with the decimal points lined up, and the point of the answer under them.</source>
        <translation>Add %1. Write the numbers in columns with the decimal points lined up, and the point of the answer under them.</translation>
    </message>
    <message>
        <source>Zeros fill the empty places: %1.</source>
        <translation>Zeros fill the empty places: %1.</translation>
    </message>
    <message>
        <source>Answer: %1 = %2.</source>
        <translation>Answer: %1 = %2.</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Answer: %1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>billionths</source>
        <translation>billionths</translation>
    </message>
    <message>
        <source>billionth</source>
        <translation>billionth</translation>
    </message>
    <message>
        <source>hundred-millionths</source>
        <translation>hundred-millionths</translation>
    </message>
    <message>
        <source>hundred-millionth</source>
        <translation>hundred-millionth</translation>
    </message>
    <message>
        <source>ten-millionths</source>
        <translation>ten-millionths</translation>
    </message>
    <message>
        <source>ten-millionth</source>
        <translation>ten-millionth</translation>
    </message>
    <message>
        <source>millionths</source>
        <translation>millionths</translation>
    </message>
    <message>
        <source>millionth</source>
        <translation>millionth</translation>
    </message>
    <message>
        <source>hundred-thousandths</source>
        <translation>hundred-thousandths</translation>
    </message>
    <message>
        <source>hundred-thousandth</source>
        <translation>hundred-thousandth</translation>
    </message>
    <message>
        <source>ten-thousandths</source>
        <translation>ten-thousandths</translation>
    </message>
    <message>
        <source>ten-thousandth</source>
        <translation>ten-thousandth</translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation>thousandths</translation>
    </message>
    <message>
        <source>thousandth</source>
        <translation>thousandth</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>hundredths</translation>
    </message>
    <message>
        <source>hundredth</source>
        <translation>hundredth</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>tenths</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>tenth</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>ones</translation>
    </message>
    <message>
        <source>one</source>
        <translation>one</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>hundreds</translation>
    </message>
    <message>
        <source>hundred</source>
        <translation>hundred</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>thousands</translation>
    </message>
    <message>
        <source>thousand</source>
        <translation>thousand</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>ten thousands</translation>
    </message>
    <message>
        <source>ten thousand</source>
        <translation>ten thousand</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>hundred thousands</translation>
    </message>
    <message>
        <source>hundred thousand</source>
        <translation>hundred thousand</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millions</translation>
    </message>
    <message>
        <source>million</source>
        <translation>million</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>ten millions</translation>
    </message>
    <message>
        <source>ten million</source>
        <translation>ten million</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>hundred millions</translation>
    </message>
    <message>
        <source>hundred million</source>
        <translation>hundred million</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>billions</translation>
    </message>
    <message>
        <source>billion</source>
        <translation>billion</translation>
    </message>
</context>
<context>
    <name>Subtraction</name>
    <message>
        <source>the %1 %2 becomes %3</source>
        <translation>the %1 %2 becomes %3</translation>
    </message>
    <message>
        <source>the %1 %2 become %3</source>
        <translation>the %1 %2 become %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>The %1: 0 is left, and a zero in front is not written.</source>
        <translation>The %1: 0 is left, and a zero in front is not written.</translation>
    </message>
    <message>
        <source>The %1: there is nothing to take from %2. Write %2.</source>
        <translation>The %1: there is nothing to take from %2. Write %2.</translation>
    </message>
    <message>
        <source>Subtract the %1: %2.</source>
        <translation>Subtract the %1: %2.</translation>
    </message>
    <message>
        <source>You can&apos;t take %1 from %2:</source>
        <translation>You can&apos;t take %1 from %2:</translation>
    </message>
    <message>
        <source>You can&apos;t take %1 from %2, and there are no %3 to regroup:</source>
        <translation>You can&apos;t take %1 from %2, and there are no %3 to exchange:</translation>
    </message>
    <message>
        <source>regroup 1 %1 as 10 %2;</source>
        <translation>exchange 1 %1 for 10 %2;</translation>
    </message>
    <message>
        <source>Regroup 1 %1 as 10 %2;</source>
        <translation>Exchange 1 %1 for 10 %2;</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>A zero in front is not written.</source>
        <translation>A zero in front is not written.</translation>
    </message>
    <message>
        <source>Subtract %2 from %1. Write the numbers in columns, ones under ones.</source>
        <translation>Subtract %2 from %1. Write the numbers in columns, ones under ones.</translation>
    </message>
    <message>
        <source>Subtract %2 from %1. Write the numbers in columns with the decimal points lined up, and the point of the answer under them.</source>
        <translation>Subtract %2 from %1. Write the numbers in columns with the decimal points lined up, and the point of the answer under them.</translation>
    </message>
    <message>
        <source>Zeros fill the empty places: %1.</source>
        <translation>Zeros fill the empty places: %1.</translation>
    </message>
    <message>
        <source>Answer: %1 = %2.</source>
        <translation>Answer: %1 = %2.</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Answer: %1</translation>
    </message>
</context>
</TS>
