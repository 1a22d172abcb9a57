<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Check</name>
    <message>
        <source>&apos;%1&apos;: a division with a comma needs --layout school or short</source>
        <translation>&apos;%1&apos;: a division with a comma needs --layout school or short</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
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
        <translation>subtraction: unbundle (default) or complement</translation>
    </message>
    <message>
        <source>--method takes unbundle or complement</source>
        <translation>--method takes unbundle or complement</translation>
    </message>
    <message>
        <source>division: with remainder, &quot;17 : 5 = 3 Rest 2&quot;</source>
        <translation>division: with remainder, &quot;17 : 5 = 3 Rest 2&quot;</translation>
    </message>
    <message>
        <source>the answer is right</source>
        <translation>the answer is right</translation>
    </message>
    <message>
        <source>an operand was refused</source>
        <translation>an operand was refused</translation>
    </message>
    <message>
        <source>usage error, also an answer that is no number</source>
        <translation>usage error, also an answer that is no number</translation>
    </message>
    <message>
        <source>the verdict could not be written</source>
        <translation>the verdict could not be written</translation>
    </message>
    <message>
        <source>the answer is wrong</source>
        <translation>the answer is wrong</translation>
    </message>
    <message>
        <source>--answer: &apos;%1&apos; is no answer as a pupil writes it</source>
        <translation>--answer: &apos;%1&apos; is no answer as a pupil writes it</translation>
    </message>
    <message>
        <source>the pupil&apos;s answer: 734, 3,75 or 3.75, 3 Rest 2 or 3 R 2,
0,16 Periode 6 or 0,1(6) for a repeating decimal; thousands
grouped by . or a blank in groups of three (1.000, 12 345)
are one number, 12.5 stays 12,5</source>
        <translation>the pupil&apos;s answer: 734, 3,75 or 3.75, 3 Rest 2 or 3 R 2,
0,16 Periode 6 or 0,1(6) for a repeating decimal; thousands
grouped by . or a blank in groups of three (1.000, 12 345)
are one number, 12.5 stays 12,5</translation>
    </message>
    <message>
        <source>--answer: an answer has at most %1 characters, not %2 (&apos;%3...&apos;)</source>
        <translation>--answer: an answer has at most %1 characters, not %2 (&apos;%3...&apos;)</translation>
    </message>
    <message>
        <source>the right answer is longer than %1 characters, the most an answer may have</source>
        <translation>the right answer is longer than %1 characters, the most an answer may have</translation>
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
        <translation>  MODE   the method: %1 (or its German name, in any case)
  TEXT1  the first field&apos;s text, TEXT2 the second&apos;s, as the window takes
         them (an addition&apos;s summands joined by +: 345+278 99)
The verdict goes to standard output as JSON Lines: first
{&quot;correct&quot;:...,&quot;expected&quot;:...,&quot;answer&quot;:...}, then one
{&quot;error&quot;:ID,&quot;text&quot;:...} naming the one mistake that leads to the
answer with the fewest mistakes (among as many, the commoner one, in
the order below), its text a German sentence for the pupil. The IDs:</translation>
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
        <translation>whose classroom the worksheet is written for:
de (Germany, the default), at, us or gb, or
the country&apos;s English name; it sets the forms
(--layout names the country&apos;s own) and the words</translation>
    </message>
    <message>
        <source>division: compact (default; whole numbers), school or
short (numbers with a decimal comma too);
multiplication: compact (default) or school;
with --country another country&apos;s own forms</source>
        <translation>division: compact (default; whole numbers), school or
short (numbers with a decimal comma too);
multiplication: compact (default) or school;
with --country another country&apos;s own forms</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>standard error</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>options:</translation>
    </message>
    <message>
        <source>exit status:</source>
        <translation>exit status:</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unknown option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>--%1 needs %2</source>
        <translation>--%1 needs %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 is given more than once</translation>
    </message>
    <message>
        <source>--%1 needs a file name (- for standard output)</source>
        <translation>--%1 needs a file name (- for standard output)</translation>
    </message>
    <message>
        <source>--%1 and --%2 both go to standard output; only one output can</source>
        <translation>--%1 and --%2 both go to standard output; only one output can</translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file &apos;%3&apos;</source>
        <translation>--%1 and --%2 name the same file &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH must be whole seconds from 1970 to the end of 9999</source>
        <translation>SOURCE_DATE_EPOCH must be whole seconds from 1970 to the end of 9999</translation>
    </message>
    <message>
        <source>--%1 is for division only</source>
        <translation>--%1 is for division only</translation>
    </message>
    <message>
        <source>--%1 is for subtraction only</source>
        <translation>--%1 is for subtraction only</translation>
    </message>
    <message>
        <source>--%1 is for multiplication only</source>
        <translation>--%1 is for multiplication only</translation>
    </message>
    <message>
        <source>--%1 is for addition only</source>
        <translation>--%1 is for addition only</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos;, the file standard output goes to</source>
        <translation>--%1 names &apos;%2&apos;, the file standard output goes to</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos;, the file standard error goes to</source>
        <translation>--%1 names &apos;%2&apos;, the file standard error goes to</translation>
    </message>
    <message>
        <source>--%1 is for multiplication and division only</source>
        <translation>--%1 is for multiplication and division only</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos; (one of: %2)</source>
        <translation>unknown mode &apos;%1&apos; (one of: %2)</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos; (one of: %2, or its name in English)</source>
        <translation>unknown country &apos;%1&apos; (one of: %2, or its name in English)</translation>
    </message>
    <message>
        <source>--layout takes compact or school</source>
        <translation>--layout takes compact or school</translation>
    </message>
    <message>
        <source>--layout takes compact, school or short</source>
        <translation>--layout takes compact, school or short</translation>
    </message>
    <message>
        <source>--layout takes %1 with --country %2</source>
        <translation>--layout takes %1 with --country %2</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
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
        <translation>WxH</translation>
    </message>
    <message>
        <source>the paint box in pixels (default 1022x609)</source>
        <translation>the paint box in pixels (default 1022x609)</translation>
    </message>
    <message>
        <source>--size takes WxH, each from 1 to %1</source>
        <translation>--size takes WxH, each from 1 to %1</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>the worksheet as PNG, as the window shows it</source>
        <translation>the worksheet as PNG, as the window shows it</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the PNG drawn at 1, 2 or 3 device pixels per
worksheet pixel (default 1)</source>
        <translation>the PNG drawn at 1, 2 or 3 device pixels per
worksheet pixel (default 1)</translation>
    </message>
    <message>
        <source>--scale takes %1 to %2</source>
        <translation>--scale takes %1 to %2</translation>
    </message>
    <message>
        <source>the worksheet on one A4 page as vector PDF
(SOURCE_DATE_EPOCH sets its date)</source>
        <translation>the worksheet on one A4 page as vector PDF
(SOURCE_DATE_EPOCH sets its date)</translation>
    </message>
    <message>
        <source>the worksheet as SVG</source>
        <translation>the worksheet as SVG</translation>
    </message>
    <message>
        <source>the drawing operations as JSON Lines</source>
        <translation>the drawing operations as JSON Lines</translation>
    </message>
    <message>
        <source>the worksheet in words, one sentence per step
and line (UTF-8)</source>
        <translation>the worksheet in words, one sentence per step
and line (UTF-8)</translation>
    </message>
    <message>
        <source>only steps 1 to N (N &gt;= 1; past the last step
the whole sheet), in every output</source>
        <translation>only steps 1 to N (N &gt;= 1; past the last step
the whole sheet), in every output</translation>
    </message>
    <message>
        <source>--stage takes a step number from 1</source>
        <translation>--stage takes a step number from 1</translation>
    </message>
    <message>
        <source>mark the newest step drawn, as the window&apos;s
step mode does</source>
        <translation>mark the newest step drawn, as the window&apos;s
step mode does</translation>
    </message>
    <message>
        <source>print the number of steps of the worksheet
and write nothing else</source>
        <translation>print the number of steps of the worksheet
and write nothing else</translation>
    </message>
    <message>
        <source>drawn, or blank (operands that are not accepted)</source>
        <translation>drawn, or blank (operands that are not accepted)</translation>
    </message>
    <message>
        <source>an operand was refused; the message on standard error</source>
        <translation>an operand was refused; the message on standard error</translation>
    </message>
    <message>
        <source>usage error; nothing written</source>
        <translation>usage error; nothing written</translation>
    </message>
    <message>
        <source>an output could not be written or the surface
not allocated; no file of the run is left
behind (also when an operand was refused:
then both are reported)</source>
        <translation>an output could not be written or the surface
not allocated; no file of the run is left
behind (also when an operand was refused:
then both are reported)</translation>
    </message>
    <message>
        <source>--size times --scale must stay within %1 pixels</source>
        <translation>--size times --scale must stay within %1 pixels</translation>
    </message>
    <message>
        <source>cannot allocate a worksheet of %1 pixels: out of memory</source>
        <translation>cannot allocate a worksheet of %1 pixels: out of memory</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>subtrahends without their minus sign (school)</source>
        <translation>subtrahends without their minus sign (school)</translation>
    </message>
    <message>
        <source>divide with remainder, &quot;17 : 5 = 3 Rest 2&quot;
(school and short)</source>
        <translation>divide with remainder, &quot;17 : 5 = 3 Rest 2&quot;
(school and short)</translation>
    </message>
    <message>
        <source>METHOD</source>
        <translation>METHOD</translation>
    </message>
    <message>
        <source>how a subtraction is written: unbundle (a unit
of the next place taken apart, the default) or
complement (counted up from below)</source>
        <translation>how a subtraction is written: unbundle (a unit
of the next place taken apart, the default) or
complement (counted up from below)</translation>
    </message>
    <message>
        <source>--method takes unbundle or complement</source>
        <translation>--method takes unbundle or complement</translation>
    </message>
    <message>
        <source>an Überschlag beside the task, the factors
rounded (multiplication, school)</source>
        <translation>an Überschlag beside the task, the factors
rounded (multiplication, school)</translation>
    </message>
    <message>
        <source>--estimate needs --layout school</source>
        <translation>--estimate needs --layout school</translation>
    </message>
    <message>
        <source>  MODE   the method: %1 (or its German name, in any case)
  TEXT1  the first field&apos;s text, TEXT2 the second&apos;s, taken as they stand
  FILE   a file, or - for standard output (for one of the outputs)</source>
        <translation>  MODE   the method: %1 (or its German name, in any case)
  TEXT1  the first field&apos;s text, TEXT2 the second&apos;s, taken as they stand
  FILE   a file, or - for standard output (for one of the outputs)</translation>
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
        <translation>whose classroom the worksheet is written for:
de (Germany, the default), at, us or gb, or
the country&apos;s English name; it sets the forms
(--layout names the country&apos;s own) and the words</translation>
    </message>
    <message>
        <source>how a division is written down: compact
(default), school or short; a multiplication:
compact (default) or school; with --country
another country&apos;s own forms</source>
        <translation>how a division is written down: compact
(default), school or short; a multiplication:
compact (default) or school; with --country
another country&apos;s own forms</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>number of tasks, 1 to 40 (default 12)</source>
        <translation>number of tasks, 1 to 40 (default 12)</translation>
    </message>
    <message>
        <source>--count takes a number from %1 to %2</source>
        <translation>--count takes a number from %1 to %2</translation>
    </message>
    <message>
        <source>D1:D2</source>
        <translation>D1:D2</translation>
    </message>
    <message>
        <source>K1:K2</source>
        <translation>K1:K2</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>--kind takes one of: %1</source>
        <translation>--kind takes one of: %1</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the same seed and options give the same sheet
(default: chosen and printed); the sheet&apos;s footer
shows it as &quot;Nr. S&quot;</source>
        <translation>the same seed and options give the same sheet
(default: chosen and printed); the sheet&apos;s footer
shows it as &quot;Nr. S&quot;</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed takes a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>written</source>
        <translation>written</translation>
    </message>
    <message>
        <source>a task&apos;s worksheet did not come out as checked
(a fault of the program; nothing written)</source>
        <translation>a task&apos;s worksheet did not come out as checked
(a fault of the program; nothing written)</translation>
    </message>
    <message>
        <source>usage error or impossible choices; nothing written</source>
        <translation>usage error or impossible choices; nothing written</translation>
    </message>
    <message>
        <source>the file could not be written; nothing left behind</source>
        <translation>the file could not be written; nothing left behind</translation>
    </message>
    <message>
        <source>Nr. %1 (the same sheet again: --seed %1)</source>
        <translation>Nr. %1 (the same sheet again: --seed %1)</translation>
    </message>
    <message>
        <source>division: exact, terminating, repeating,
remainder (&quot;17 : 5 = 3 Rest 2&quot;) or any (default;
never a quotient cut short)</source>
        <translation>division: exact, terminating, repeating,
remainder (&quot;17 : 5 = 3 Rest 2&quot;) or any (default;
never a quotient cut short)</translation>
    </message>
    <message>
        <source>division: the longest period of a repeating
quotient, 1 to 24 (with --kind repeating or any)</source>
        <translation>division: the longest period of a repeating
quotient, 1 to 24 (with --kind repeating or any)</translation>
    </message>
    <message>
        <source>--max-period takes a number from 1 to %1</source>
        <translation>--max-period takes a number from 1 to %1</translation>
    </message>
    <message>
        <source>division: divisors like 10, 20 or 100 too</source>
        <translation>division: divisors like 10, 20 or 100 too</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>--layout takes one of: %1</source>
        <translation>--layout takes one of: %1</translation>
    </message>
    <message>
        <source>division: the solutions&apos; subtrahends without their
minus sign</source>
        <translation>division: the solutions&apos; subtrahends without their
minus sign</translation>
    </message>
    <message>
        <source>division: a quotient that does not come out with
its remainder (&quot;17 : 5 = 3 Rest 2&quot;), not with
decimals (whole numbers, kind any or exact)</source>
        <translation>division: a quotient that does not come out with
its remainder (&quot;17 : 5 = 3 Rest 2&quot;), not with
decimals (whole numbers, kind any or exact)</translation>
    </message>
    <message>
        <source>the task pages&apos; title; a long one wraps, a line
break in it starts a new line</source>
        <translation>the task pages&apos; title; a long one wraps, a line
break in it starts a new line</translation>
    </message>
    <message>
        <source>at most N tasks on a pupils&apos; page, for more room
(default: as many as fit)</source>
        <translation>at most N tasks on a pupils&apos; page, for more room
(default: as many as fit)</translation>
    </message>
    <message>
        <source>--per-page takes a number from 1 to %1</source>
        <translation>--per-page takes a number from 1 to %1</translation>
    </message>
    <message>
        <source>the sheet as an A4 PDF: task pages, then the
solutions; - for standard output
(SOURCE_DATE_EPOCH sets its date, else today)</source>
        <translation>the sheet as an A4 PDF: task pages, then the
solutions; - for standard output
(SOURCE_DATE_EPOCH sets its date, else today)</translation>
    </message>
    <message>
        <source>the solution pages as a PDF of their own; the
sheet then holds the tasks alone</source>
        <translation>the solution pages as a PDF of their own; the
sheet then holds the tasks alone</translation>
    </message>
    <message>
        <source>digits of the first and the second number, each 1 to 9
(default 3:2 for multiplication, 3:1 for division,
4:3 for addition and subtraction, in a mix the first
method&apos;s; a dividend has at least as many digits as
its divisor); METHOD=D1:D2 for one method of a mix,
once per method (addition=3:3)</source>
        <translation>digits of the first and the second number, each 1 to 9
(default 3:2 for multiplication, 3:1 for division,
4:3 for addition and subtraction, in a mix the first
method&apos;s; a dividend has at least as many digits as
its divisor); METHOD=D1:D2 for one method of a mix,
once per method (addition=3:3)</translation>
    </message>
    <message>
        <source>--digits takes D1:D2 or METHOD=D1:D2, such as 4:2</source>
        <translation>--digits takes D1:D2 or METHOD=D1:D2, such as 4:2</translation>
    </message>
    <message>
        <source>--digits names the same numbers twice</source>
        <translation>--digits names the same numbers twice</translation>
    </message>
    <message>
        <source>decimals of each number, at most its digits
(default 0:0; as many as its digits make it
&quot;0,...&quot;); a division shifts both commas;
METHOD=K1:K2 for one method of a mix</source>
        <translation>decimals of each number, at most its digits
(default 0:0; as many as its digits make it
&quot;0,...&quot;); a division shifts both commas;
METHOD=K1:K2 for one method of a mix</translation>
    </message>
    <message>
        <source>--decimals takes K1:K2 or METHOD=K1:K2, such as 1:1</source>
        <translation>--decimals takes K1:K2 or METHOD=K1:K2, such as 1:1</translation>
    </message>
    <message>
        <source>--decimals names the same numbers twice</source>
        <translation>--decimals names the same numbers twice</translation>
    </message>
    <message>
        <source>division: quotients below 1 too (&quot;19 : 79&quot;);
by default every quotient is at least 1</source>
        <translation>division: quotients below 1 too (&quot;19 : 79&quot;);
by default every quotient is at least 1</translation>
    </message>
    <message>
        <source>every result at most N (a whole number from 1)</source>
        <translation>every result at most N (a whole number from 1)</translation>
    </message>
    <message>
        <source>--max-result takes a whole number from 1 to %1</source>
        <translation>--max-result takes a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>RULE</translation>
    </message>
    <message>
        <source>none (no carry in any column), some (at least one
in each task) or zero (subtraction: unbundling
across a 0 of the minuend in each task); for a
multiplication the partial products&apos; carries</source>
        <translation>none (no carry in any column), some (at least one
in each task) or zero (subtraction: unbundling
across a 0 of the minuend in each task); for a
multiplication the partial products&apos; carries</translation>
    </message>
    <message>
        <source>--carry takes none, some or zero</source>
        <translation>--carry takes none, some or zero</translation>
    </message>
    <message>
        <source>METHOD</source>
        <translation>METHOD</translation>
    </message>
    <message>
        <source>how the subtractions&apos; solutions are written:
unbundle (default) or complement</source>
        <translation>how the subtractions&apos; solutions are written:
unbundle (default) or complement</translation>
    </message>
    <message>
        <source>--method takes unbundle or complement</source>
        <translation>--method takes unbundle or complement</translation>
    </message>
    <message>
        <source>the line above the tasks (default &quot;Rechne
schriftlich.&quot;; empty: none)</source>
        <translation>the line above the tasks (default &quot;Rechne
schriftlich.&quot;; empty: none)</translation>
    </message>
    <message>
        <source>&quot;Kontrollsumme: N&quot; on each pupils&apos; page, the sum
of its results (and on the key)</source>
        <translation>&quot;Kontrollsumme: N&quot; on each pupils&apos; page, the sum
of its results (and on the key)</translation>
    </message>
    <message>
        <source>  MODE   the method: %1 (or its German name, in any case);
         several joined by commas mix their tasks on one sheet
         (multiplication,division)</source>
        <translation>  MODE   the method: %1 (or its German name, in any case);
         several joined by commas mix their tasks on one sheet
         (multiplication,division)</translation>
    </message>
    <message>
        <source>--layout takes compact or school</source>
        <translation>--layout takes compact or school</translation>
    </message>
    <message>
        <source>division: the most decimals of a repeating quotient
up to the end of its period (1 : 14 = 0,0714285...
has 7), 1 to 26; at least --max-period (default 6
unless --max-period is given)</source>
        <translation>division: the most decimals of a repeating quotient
up to the end of its period (1 : 14 = 0,0714285...
has 7), 1 to 26; at least --max-period (default 6
unless --max-period is given)</translation>
    </message>
    <message>
        <source>--max-decimals takes a number from 1 to %1</source>
        <translation>--max-decimals takes a number from 1 to %1</translation>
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
        <translation>whose classroom the sheet is for: de (Germany,
the default), at, us or gb, or the country&apos;s
English name; it sets the forms (--layout names
the country&apos;s own), the words and the numbers</translation>
    </message>
    <message>
        <source>division: how the solutions are written: school
(default), short or compact; multiplication:
compact (default) or school; with --country
another country&apos;s own forms</source>
        <translation>division: how the solutions are written: school
(default), short or compact; multiplication:
compact (default) or school; with --country
another country&apos;s own forms</translation>
    </message>
</context>
</TS>
