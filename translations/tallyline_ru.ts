<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>FailureMessages</name>
    <message>
        <source>from</source>
        <translation>от</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>step</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>the line number from which to start</source>
        <translation>с какой строки начинать</translation>
    </message>
    <message>
        <source>repeat each counter number</source>
        <translation>повтор каждого числа счетчика</translation>
    </message>
    <message>
        <source>the alignment of zeros</source>
        <translation>выравнивание нулями</translation>
    </message>
    <message>
        <source>list items</source>
        <translation>элементы списка</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Количество строк</translation>
    </message>
    <message>
        <source>Tag for counter</source>
        <translation>Тег для счетчика</translation>
    </message>
    <message>
        <source>Skip found</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>не целое число</translation>
    </message>
    <message>
        <source>is not a number of plain digits</source>
        <translation>не число из одних цифр</translation>
    </message>
    <message>
        <source>is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)</source>
        <translation>не цифры с необязательной буквой формата (d, x, X, o, b, a, A, r, R)</translation>
    </message>
    <message>
        <source>takes no format letter: the numbers it finds are decimal</source>
        <translation>не принимает букву формата: искомые числа десятичные</translation>
    </message>
    <message>
        <source>must not be 0</source>
        <translation>не может быть 0</translation>
    </message>
    <message>
        <source>missing (looked for &quot;%1&quot;)</source>
        <translation>нет (искали &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>must not be empty</source>
        <translation>не может быть пустым</translation>
    </message>
    <message>
        <source>Tag %1 (characters %2-%3), field &quot;%4&quot;: %5.</source>
        <translation>Тег %1 (символы %2-%3), поле &quot;%4&quot;: %5.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;: %2.</source>
        <translation>Поле &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Нули</translation>
    </message>
    <message>
        <source>Repeat for each</source>
        <translation>Повтор каждого</translation>
    </message>
    <message>
        <source>Number of position</source>
        <translation>Номер позиции</translation>
    </message>
    <message>
        <source>Search from pos.</source>
        <translation>Поиск с позиции</translation>
    </message>
    <message>
        <source>Skip counter</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Search: From</source>
        <translation>Найти: От</translation>
    </message>
    <message>
        <source>Search: Step</source>
        <translation>Найти: Шаг</translation>
    </message>
    <message>
        <source>Search: Zeros</source>
        <translation>Найти: Нули</translation>
    </message>
    <message>
        <source>Search: Repeat for each</source>
        <translation>Найти: Повтор каждого</translation>
    </message>
    <message>
        <source>Replace: From</source>
        <translation>Заменить: От</translation>
    </message>
    <message>
        <source>Replace: Step</source>
        <translation>Заменить: Шаг</translation>
    </message>
    <message>
        <source>Replace: Zeros</source>
        <translation>Заменить: Нули</translation>
    </message>
    <message>
        <source>Replace: Repeat for each</source>
        <translation>Заменить: Повтор каждого</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The result would be larger than 1 GiB.</source>
        <translation>Результат был бы больше 1 ГиБ.</translation>
    </message>
    <message>
        <source>There was not enough memory for the result.</source>
        <translation>Не хватило памяти для результата.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Search: To</source>
        <translation>Найти: До</translation>
    </message>
    <message>
        <source>Replace: To</source>
        <translation>Заменить: До</translation>
    </message>
    <message>
        <source>After the text</source>
        <translation>После текста</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>the pattern could not be read</source>
        <translation>шаблон не удалось прочитать</translation>
    </message>
    <message>
        <source>unknown escape sequence</source>
        <translation>неизвестная последовательность с \</translation>
    </message>
    <message>
        <source>backreferences such as \1 are not supported</source>
        <translation>обратные ссылки вроде \1 не поддерживаются</translation>
    </message>
    <message>
        <source>look-ahead (?= and (?! is not supported</source>
        <translation>просмотр вперед (?= и (?! не поддерживается</translation>
    </message>
    <message>
        <source>look-behind (?&lt;= and (?&lt;! is not supported</source>
        <translation>просмотр назад (?&lt;= и (?&lt;! не поддерживается</translation>
    </message>
    <message>
        <source>a named group is written (?P&lt;name&gt;...)</source>
        <translation>именованная группа пишется (?P&lt;имя&gt;...)</translation>
    </message>
    <message>
        <source>unknown group operator after (?</source>
        <translation>неизвестный оператор группы после (?</translation>
    </message>
    <message>
        <source>bad character class</source>
        <translation>неверный класс символов</translation>
    </message>
    <message>
        <source>a character range runs backwards</source>
        <translation>диапазон символов идет в обратном порядке</translation>
    </message>
    <message>
        <source>missing ]</source>
        <translation>нет ]</translation>
    </message>
    <message>
        <source>missing )</source>
        <translation>нет )</translation>
    </message>
    <message>
        <source>a ) that closes no (</source>
        <translation>лишняя ) без парной (</translation>
    </message>
    <message>
        <source>ends with a lone \</source>
        <translation>кончается одиночной \</translation>
    </message>
    <message>
        <source>nothing to repeat before the repetition</source>
        <translation>перед повтором нечего повторять</translation>
    </message>
    <message>
        <source>a repetition count above 1000 or out of order</source>
        <translation>число повторов больше 1000 или не по порядку</translation>
    </message>
    <message>
        <source>two repetitions in a row</source>
        <translation>два повтора подряд</translation>
    </message>
    <message>
        <source>bad group name</source>
        <translation>неверное имя группы</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>неверный UTF-8</translation>
    </message>
    <message>
        <source>too large to match</source>
        <translation>слишком большой для поиска</translation>
    </message>
    <message>
        <source>character %1</source>
        <translation>символ %1</translation>
    </message>
    <message>
        <source>characters %1-%2</source>
        <translation>символы %1-%2</translation>
    </message>
    <message>
        <source>is not a pattern that can be used: %1 (%2)</source>
        <translation>не шаблон, который можно использовать: %1 (%2)</translation>
    </message>
    <message>
        <source>date format</source>
        <translation>формат даты</translation>
    </message>
    <message>
        <source>formula</source>
        <translation>формула</translation>
    </message>
    <message>
        <source>not a date written 2026-01-31 or 2026-01-31 08:30, years 1 to 9999</source>
        <translation>не дата вида 2026-01-31 или 2026-01-31 08:30, годы от 1 до 9999</translation>
    </message>
    <message>
        <source>not a time written 08:30 or 08:30:15</source>
        <translation>не время вида 08:30 или 08:30:15</translation>
    </message>
    <message>
        <source>not a whole number 1 or more and a unit: d, w, m, y, wd, h, min or s</source>
        <translation>не целое число от 1 с единицей: d, w, m, y, wd, h, min или s</translation>
    </message>
    <message>
        <source>a time steps in h, min or s</source>
        <translation>время шагает в h, min или s</translation>
    </message>
    <message>
        <source>a quote &apos; is not closed</source>
        <translation>кавычка &apos; не закрыта</translation>
    </message>
    <message>
        <source>a growing step is × and a whole number 2 or more</source>
        <translation>шаг роста — это × и целое число от 2</translation>
    </message>
    <message>
        <source>this growing counter never reaches its end</source>
        <translation>этот растущий счётчик не доходит до конца</translation>
    </message>
    <message>
        <source>a division by zero or a result too large</source>
        <translation>деление на ноль или слишком большой результат</translation>
    </message>
    <message>
        <source>the result is not a number</source>
        <translation>результат — не число</translation>
    </message>
    <message>
        <source>the result is past 2^53</source>
        <translation>результат больше 2^53</translation>
    </message>
    <message>
        <source>not a ready list:</source>
        <translation>не готовый список:</translation>
    </message>
    <message>
        <source>more than 2147483647 steps from From</source>
        <translation>больше 2147483647 шагов от поля &quot;От&quot;</translation>
    </message>
    <message>
        <source> on line </source>
        <translation> в строке </translation>
    </message>
    <message>
        <source> (character </source>
        <translation> (символ </translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>нельзя использовать: %1</translation>
    </message>
    <message>
        <source>\C (any one byte) is not supported: it can split a character</source>
        <translation>\C (любой один байт) не поддерживается: он может разрезать символ</translation>
    </message>
    <message>
        <source>longer than 4096 bytes, the most a pattern may have</source>
        <translation>длиннее 4096 байт, наибольшей длины шаблона</translation>
    </message>
    <message>
        <source>is out of range (-2147483648 to 2147483647)</source>
        <translation>вне диапазона (от -2147483648 до 2147483647)</translation>
    </message>
    <message>
        <source>is out of range (0 to 2147483647)</source>
        <translation>вне диапазона (от 0 до 2147483647)</translation>
    </message>
    <message>
        <source>is more than 16, the most digits a number is filled to</source>
        <translation>больше 16, наибольшего числа цифр, до которого дополняется число</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>Не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2</source>
        <translation>Не удаётся сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the text is larger than %1</source>
        <translation>текст больше %1</translation>
    </message>
    <message>
        <source>the character “%1” (U+%2) on line %3 has no %4 code; save it as UTF-8</source>
        <translation>у символа «%1» (U+%2) в строке %3 нет кода в %4; сохраните текст в UTF-8</translation>
    </message>
    <message>
        <source>the text cannot be written in %1</source>
        <translation>текст нельзя записать в %1</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>текст не является правильным UTF-8</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>кодировка %1 недоступна</translation>
    </message>
    <message>
        <source>the file is not writable (%1)</source>
        <translation>в файл нельзя писать (%1)</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), and the others would keep the old text; save it with Save as</source>
        <translation>у файла %1 имени (жёсткие ссылки), и остальные сохранили бы старый текст; сохраните его через «Сохранить как»</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept (%1)</source>
        <translation>не удаётся сохранить его владельца и группу (%1)</translation>
    </message>
    <message>
        <source>its extended attribute “%1” cannot be kept (%2)</source>
        <translation>не удаётся сохранить его расширенный атрибут «%1» (%2)</translation>
    </message>
    <message>
        <source>another program changed or replaced it while it was being saved; it is left as that program made it</source>
        <translation>другая программа изменила или заменила его во время сохранения; он оставлен таким, каким его сделала та программа</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>mixed line ends</source>
        <translation>разные концы строк</translation>
    </message>
</context>
<context>
    <name>GeneratePage</name>
    <message>
        <source>Generation</source>
        <translation>Генерировать</translation>
    </message>
    <message>
        <source>The template: one line with counter and list tags</source>
        <translation>Шаблон: одна строка с тегами счетчиков и наборов</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>&amp;Add counter</source>
        <translation>&amp;Добавить счетчик</translation>
    </message>
    <message>
        <source>     &amp;Number of rows:</source>
        <translation>&amp;Количество строк:</translation>
    </message>
    <message>
        <source>&amp;Counting rows</source>
        <translation>&amp;Подсчет строк</translation>
    </message>
    <message>
        <source>     &amp;Tag for counter:</source>
        <translation>&amp;Тег для счетчика:</translation>
    </message>
    <message>
        <source>Where a counter tag starts</source>
        <translation>Чем начинается тег счетчика</translation>
    </message>
    <message>
        <source>Tag for counter, start</source>
        <translation>Тег для счетчика, начало</translation>
    </message>
    <message>
        <source>Where a counter tag ends</source>
        <translation>Чем заканчивается тег счетчика</translation>
    </message>
    <message>
        <source>Tag for counter, end</source>
        <translation>Тег для счетчика, конец</translation>
    </message>
    <message>
        <source>           Tag for a&amp;dding:</source>
        <translation>Тег для доба&amp;вления:</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>П&amp;римеры</translation>
    </message>
    <message>
        <source>Puts the generated lines at the caret, in place of the selection if there is one, instead of replacing the whole text</source>
        <translation>Вставляет сгенерированные строки у курсора, на место выделения, если оно есть, вместо замены всего текста</translation>
    </message>
    <message>
        <source>Generate at the caret</source>
        <translation>Генерация у курсора</translation>
    </message>
    <message>
        <source>At the ca&amp;ret</source>
        <translation>У к&amp;урсора</translation>
    </message>
</context>
<context>
    <name>InsertPage</name>
    <message>
        <source>Insert to position</source>
        <translation>Вставить с позиции</translation>
    </message>
    <message>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
    <message>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Number of &amp;position:</source>
        <translation>Номер &amp;позиции:</translation>
    </message>
    <message>
        <source>Puts the editor&apos;s caret at this position</source>
        <translation>Ставит курсор редактора на эту позицию</translation>
    </message>
    <message>
        <source>Caret to position</source>
        <translation>Курсор на позицию</translation>
    </message>
    <message>
        <source>After the te&amp;xt:</source>
        <translation>После &amp;текста:</translation>
    </message>
    <message>
        <source>S&amp;kip found:</source>
        <translation>П&amp;ропустить:</translation>
    </message>
    <message>
        <source>    &amp;Add text:</source>
        <translation>&amp;Добавить:</translation>
    </message>
    <message>
        <source>Adds the add text to each counter</source>
        <translation>Добавляет текст к каждому счетчику</translation>
    </message>
    <message>
        <source>Use add text</source>
        <translation>Добавлять текст</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;От:</translation>
    </message>
    <message>
        <source>Swaps From and To</source>
        <translation>Меняет местами От и До</translation>
    </message>
    <message>
        <source>Swap From and To</source>
        <translation>Поменять От и До</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>St&amp;ep:</source>
        <translation>&amp;Шаг:</translation>
    </message>
    <message>
        <source>&amp;Counter:</source>
        <translation>&amp;Счетчик:</translation>
    </message>
    <message>
        <source>&amp;Zeros:</source>
        <translation>&amp;Нули:</translation>
    </message>
    <message>
        <source>&amp;Repeat for each:</source>
        <translation>Повтор &amp;каждого:</translation>
    </message>
    <message>
        <source>Reset at &amp;break</source>
        <translation>Сброс при ра&amp;зрыве</translation>
    </message>
    <message>
        <source>The after text is a regular expression (RE2 syntax): the number goes right behind its match.
Examples: ^#+ puts it behind the hashes that begin a heading; \d+\. behind the first number with a dot.</source>
        <translation>Текст в поле &quot;После текста&quot; - регулярное выражение (синтаксис RE2): число ставится сразу за его совпадением.
Примеры: ^#+ ставит его за решетками в начале заголовка; \d+\. - за первым числом с точкой.</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>A line that contains this text is left as it is, and the counter starts again from From on the next line (outline numbering: headings restart it). Empty: no restart.</source>
        <translation>Строка, в которой есть этот текст, остается как есть, а счетчик начинается снова с &quot;От&quot; со следующей строки (нумерация по разделам: заголовки ее сбрасывают). Пусто: сброса нет.</translation>
    </message>
    <message>
        <source>Restart at</source>
        <translation>Сброс на</translation>
    </message>
    <message>
        <source>Res&amp;tart at:</source>
        <translation>С&amp;брос на:</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>The run makes no line.</source>
        <translation>Запуск не даст ни одной строки.</translation>
    </message>
    <message>
        <source>Lines in all: %1</source>
        <translation>Всего строк: %1</translation>
    </message>
    <message>
        <source>Lines in all: at least %1</source>
        <translation>Всего строк: не меньше %1</translation>
    </message>
    <message>
        <source>The first lines that would change:</source>
        <translation>Первые строки, которые изменятся:</translation>
    </message>
    <message>
        <source>No line would change.</source>
        <translation>Ни одна строка не изменится.</translation>
    </message>
    <message>
        <source>No line of the first %1 would change.</source>
        <translation>Ни одна из первых %1 строк не изменится.</translation>
    </message>
    <message>
        <source>The first lines of the selection that would change:</source>
        <translation>Первые строки выделения, которые изменятся:</translation>
    </message>
    <message>
        <source>No line of the selection would change.</source>
        <translation>Ни одна строка выделения не изменится.</translation>
    </message>
    <message>
        <source>Found %1: a repeat at line %2</source>
        <translation>Найдено %1: повтор в строке %2</translation>
    </message>
    <message>
        <source>Found %1: a step back at line %2</source>
        <translation>Найдено %1: шаг назад в строке %2</translation>
    </message>
    <message>
        <source>Found %1: a gap at line %2</source>
        <translation>Найдено %1: пропуск в строке %2</translation>
    </message>
    <message>
        <source>Found %1: an uneven step at line %2</source>
        <translation>Найдено %1: неровный шаг в строке %2</translation>
    </message>
    <message>
        <source>Found %1: in order</source>
        <translation>Найдено %1: по порядку</translation>
    </message>
</context>
<context>
    <name>QuickAddDialog</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счетчик</translation>
    </message>
    <message>
        <source>List of text</source>
        <translation>Набор текста</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятичный</translation>
    </message>
    <message>
        <source>Hexadecimal (ff)</source>
        <translation>Шестнадцатеричный (ff)</translation>
    </message>
    <message>
        <source>Hexadecimal (FF)</source>
        <translation>Шестнадцатеричный (FF)</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Восьмеричный</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичный</translation>
    </message>
    <message>
        <source>Letters (a, b, … aa)</source>
        <translation>Буквы (a, b, … aa)</translation>
    </message>
    <message>
        <source>Letters (A, B, … AA)</source>
        <translation>Буквы (A, B, … AA)</translation>
    </message>
    <message>
        <source>Roman (i, ii, iii)</source>
        <translation>Римские (i, ii, iii)</translation>
    </message>
    <message>
        <source>Roman (I, II, III)</source>
        <translation>Римские (I, II, III)</translation>
    </message>
    <message>
        <source>This,text,should,be,added</source>
        <translation>Этот,текст,должен,быть,добавлен</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Blanks (  8,  9, 10)</source>
        <translation>Пробелы (  8,  9, 10)</translation>
    </message>
    <message>
        <source>&amp;Counter</source>
        <translation>&amp;Счетчик</translation>
    </message>
    <message>
        <source>&amp;List of text</source>
        <translation>&amp;Набор текста</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;От:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;До:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Шаг:</translation>
    </message>
    <message>
        <source>&amp;Digits(align the zeros):</source>
        <translation>&amp;Выровнять нулями:</translation>
    </message>
    <message>
        <source>Repeat for &amp;each:</source>
        <translation>Повтор &amp;каждого:</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>The items of the list, separated by commas</source>
        <translation>Элементы набора через запятую</translation>
    </message>
    <message>
        <source>&amp;Not repeat</source>
        <translation>Не &amp;повторять</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>Повто&amp;рять</translation>
    </message>
    <message>
        <source>Repeating the &amp;inversion</source>
        <translation>Повторяющая &amp;инверсия</translation>
    </message>
    <message>
        <source>   Start fro&amp;m:</source>
        <translation>На&amp;чинать с:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Доб&amp;авить</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <translation>Ви&amp;д:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Expression (v, i)</source>
        <translation>Выражение (v, i)</translation>
    </message>
    <message>
        <source>Formula or date &amp;pattern:</source>
        <translation>Формула или &amp;шаблон даты:</translation>
    </message>
    <message>
        <source>Own items</source>
        <translation>Свои элементы</translation>
    </message>
    <message>
        <source>v*v</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>The last change was being written when the program ended: the text comes back without it.</source>
        <translation>Последнее изменение записывалось, когда программа закрылась: текст восстанавливается без него.</translation>
    </message>
    <message>
        <source>Part of the copy is damaged: the text comes back only with the changes that could be read before it (%1).</source>
        <translation>Часть копии повреждена: текст восстанавливается только с изменениями, прочитанными до нее (%1).</translation>
    </message>
    <message>
        <source>The copy is damaged: its text cannot be restored.</source>
        <translation>Копия повреждена: ее текст восстановить нельзя.</translation>
    </message>
    <message>
        <source>The changes were made on “%1”, which has been changed, moved or removed since: put on another text they would make a wrong one, so they are not restored. Put the file back as it was to restore them, or discard them.</source>
        <translation>Изменения были сделаны в «%1», а этот файл с тех пор изменен, перемещен или удален: на другом тексте они дали бы неверный текст, поэтому не восстанавливаются. Верните файл, каким он был, чтобы восстановить их, или отбросьте их.</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>no journal could be written</source>
        <translation>журнал не удалось записать</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Keep for later</source>
        <translation>Оставить на потом</translation>
    </message>
    <message>
        <source>A text without a file (%1), kept at %2.</source>
        <translation>Текст без файла (%1), сбережен %2.</translation>
    </message>
    <message>
        <source>Changes to “%1” (%2), kept at %3.</source>
        <translation>Изменения в «%1» (%2), сбережены %3.</translation>
    </message>
    <message>
        <source>The program ended last time before this text was saved.</source>
        <translation>В прошлый раз программа закрылась, не сохранив этот текст.</translation>
    </message>
    <message>
        <source>Restore it in the editor? Restoring writes no file; save it when you are ready.</source>
        <translation>Восстановить его в редакторе? Восстановление не записывает файл; сохраните его, когда будете готовы.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
</context>
<context>
    <name>RecoverySlot</name>
    <message>
        <source>%1 is a symbolic link or not a folder</source>
        <translation>%1 - символьная ссылка или не папка</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 открыта другим пользователям</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>не удаётся создать %1</translation>
    </message>
    <message>
        <source>%1 holds no place for a new copy</source>
        <translation>в %1 нет места для новой копии</translation>
    </message>
</context>
<context>
    <name>ReplacePage</name>
    <message>
        <source>Search and replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
    <message>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Единожды</translation>
    </message>
    <message>
        <source>In column</source>
        <translation>В столбец</translation>
    </message>
    <message>
        <source>In row</source>
        <translation>В строку</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Search from &amp;pos.:</source>
        <translation>Поиск с &amp;позиции:</translation>
    </message>
    <message>
        <source>Puts the editor&apos;s caret at this position</source>
        <translation>Ставит курсор редактора на эту позицию</translation>
    </message>
    <message>
        <source>Caret to position</source>
        <translation>Курсор на позицию</translation>
    </message>
    <message>
        <source>After the te&amp;xt:</source>
        <translation>После &amp;текста:</translation>
    </message>
    <message>
        <source>S&amp;kip found:</source>
        <translation>П&amp;ропустить:</translation>
    </message>
    <message>
        <source>    &amp;Add text:</source>
        <translation>&amp;Добавить:</translation>
    </message>
    <message>
        <source>Adds the add text to each counter</source>
        <translation>Добавляет текст к каждому счетчику</translation>
    </message>
    <message>
        <source>Use add text</source>
        <translation>Добавлять текст</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;От:</translation>
    </message>
    <message>
        <source>Swaps From and To</source>
        <translation>Меняет местами От и До</translation>
    </message>
    <message>
        <source>Swap From and To</source>
        <translation>Поменять От и До</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>St&amp;ep:</source>
        <translation>&amp;Шаг:</translation>
    </message>
    <message>
        <source>&amp;Counter:</source>
        <translation>&amp;Счетчик:</translation>
    </message>
    <message>
        <source>&amp;Zeros:</source>
        <translation>Н&amp;ули:</translation>
    </message>
    <message>
        <source>&amp;Repeat for each:</source>
        <translation>Повтор &amp;каждого:</translation>
    </message>
    <message>
        <source>N&amp;umbering:</source>
        <translation>Ну&amp;мерация:</translation>
    </message>
    <message>
        <source>The search text and the after text are regular expressions (RE2 syntax): the number replaces the first group in parentheses, else the whole match.
Examples: Chapter (\d+) renumbers only the number behind Chapter; \d+ replaces every run of digits.</source>
        <translation>Поля &quot;Найти&quot; и &quot;После текста&quot; - регулярные выражения (синтаксис RE2): число заменяет первую группу в скобках, а без группы - все совпадение.
Примеры: Глава (\d+) перенумерует только число после слова Глава; \d+ заменяет каждую группу цифр.</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Stop </source>
        <translation>Стоп </translation>
    </message>
    <message>
        <source> - Generated</source>
        <translation> - Сгенерировано</translation>
    </message>
    <message>
        <source>In all: </source>
        <translation>Всего строк: </translation>
    </message>
    <message>
        <source>Added: </source>
        <translation>Добавлено: </translation>
    </message>
    <message>
        <source>Replaced: </source>
        <translation>Заменено: </translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Update counter</source>
        <translation>Обновить счетчик</translation>
    </message>
    <message>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
    <message>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Единожды</translation>
    </message>
    <message>
        <source>In column</source>
        <translation>В столбец</translation>
    </message>
    <message>
        <source>In row</source>
        <translation>В строку</translation>
    </message>
    <message>
        <source>Search from &amp;pos.:</source>
        <translation>Поиск с &amp;позиции:</translation>
    </message>
    <message>
        <source>Puts the editor&apos;s caret at this position</source>
        <translation>Ставит курсор редактора на эту позицию</translation>
    </message>
    <message>
        <source>Caret to position</source>
        <translation>Курсор на позицию</translation>
    </message>
    <message>
        <source>After the te&amp;xt:</source>
        <translation>Пос&amp;ле текста:</translation>
    </message>
    <message>
        <source>S&amp;kip counter:</source>
        <translation>П&amp;ропустить:</translation>
    </message>
    <message>
        <source>Adds the add text to each counter</source>
        <translation>Добавляет текст к каждому счетчику</translation>
    </message>
    <message>
        <source>Use add text</source>
        <translation>Добавлять текст</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Swaps the search and the replace counter</source>
        <translation>Меняет местами счетчики поиска и замены</translation>
    </message>
    <message>
        <source>Swap search and replace</source>
        <translation>Поменять поиск и замену</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;От:</translation>
    </message>
    <message>
        <source>Swaps From and To</source>
        <translation>Меняет местами От и До</translation>
    </message>
    <message>
        <source>Swap From and To</source>
        <translation>Поменять От и До</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>St&amp;ep:</source>
        <translation>&amp;Шаг:</translation>
    </message>
    <message>
        <source>&amp;Counter:</source>
        <translation>&amp;Счетчик:</translation>
    </message>
    <message>
        <source>&amp;Zeros:</source>
        <translation>Н&amp;ули:</translation>
    </message>
    <message>
        <source>&amp;Repeat for each:</source>
        <translation>Повтор &amp;каждого:</translation>
    </message>
    <message>
        <source>N&amp;umbering:</source>
        <translation>Ну&amp;мерация:</translation>
    </message>
    <message>
        <source>Rep&amp;lace:</source>
        <translation>&amp;Заменить:</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>Ша&amp;г:</translation>
    </message>
    <message>
        <source>Cou&amp;nter:</source>
        <translation>Сч&amp;етчик:</translation>
    </message>
    <message>
        <source>Zer&amp;os:</source>
        <translation>Нул&amp;и:</translation>
    </message>
    <message>
        <source>Repeat for eac&amp;h:</source>
        <translation>Повтор ка&amp;ждого:</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Уд&amp;алять</translation>
    </message>
    <message>
        <source>The after text is a regular expression (RE2 syntax): the search for the number begins right behind its match.
Examples: id= finds the number behind id=; ^\S+ begins behind the first word of the line.</source>
        <translation>Текст в поле &quot;После текста&quot; - регулярное выражение (синтаксис RE2): поиск числа начинается сразу за его совпадением.
Примеры: id= находит число после id=; ^\S+ начинает поиск за первым словом строки.</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Find any number (decimal digits; a &quot;-&quot; in front belongs to it unless a letter, digit or &quot;_&quot; stands before the &quot;-&quot;) where the Find counter would be looked for, whatever its value; the Replace counter renumbers the numbers found in order. The Find counter&apos;s fields are then not used.</source>
        <translation>Искать любое число (цифры подряд; &quot;-&quot; перед ними относится к числу, если перед &quot;-&quot; не стоит буква, цифра или &quot;_&quot;) там, где искался бы счетчик &quot;Найти&quot;, каким бы ни было его значение; счетчик &quot;Заменить&quot; перенумеровывает найденные числа по порядку. Поля счетчика &quot;Найти&quot; тогда не используются.</translation>
    </message>
    <message>
        <source>Find any number</source>
        <translation>Искать любое число</translation>
    </message>
    <message>
        <source>A line that contains this text is left as it is, and both counters start again on the next line (outline numbering: headings restart it). Empty: no restart.</source>
        <translation>Строка, в которой есть этот текст, остается как есть, а оба счетчика начинаются снова со следующей строки (нумерация по разделам: заголовки ее сбрасывают). Пусто: сброса нет.</translation>
    </message>
    <message>
        <source>Restart at</source>
        <translation>Сброс на</translation>
    </message>
    <message>
        <source>  A&amp;dd text:</source>
        <translation>&amp;Добавить:</translation>
    </message>
    <message>
        <source>Fro&amp;m:</source>
        <translation>О&amp;т:</translation>
    </message>
    <message>
        <source>Restart &amp;at:</source>
        <translation>С&amp;брос на:</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Displays version information.</source>
        <translation>Показывает версию программы.</translation>
    </message>
    <message>
        <source>Produces and renumbers lines of text.</source>
        <translation>Создаёт и перенумеровывает строки текста.</translation>
    </message>
    <message>
        <source>A text file to open in the editor.</source>
        <translation>Текстовый файл, который открыть в редакторе.</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>%1 cannot be written (is its folder writable?)</source>
        <translation>не удаётся записать %1 (можно ли писать в его папку?)</translation>
    </message>
</context>
<context>
    <name>tally::app::FileActions</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>для него не хватает памяти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Opens a text file</source>
        <translation>Открывает текстовый файл</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saves the text to its file; the arrow offers Save as and the encoding</source>
        <translation>Сохраняет текст в его файл; стрелка предлагает «Сохранить как» и кодировку</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Save with encoding</source>
        <translation>Сохранить в кодировке</translation>
    </message>
    <message>
        <source>Reopen with encoding</source>
        <translation>Открыть заново в кодировке</translation>
    </message>
    <message>
        <source>Byte-order mark</source>
        <translation>Метка порядка байтов (BOM)</translation>
    </message>
    <message>
        <source>Line ends as they are</source>
        <translation>Концы строк как есть</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>The text in the editor has changes that are not saved. Save them first?</source>
        <translation>В тексте редактора есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open a text file</source>
        <translation>Открыть текстовый файл</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Открывается %1…</translation>
    </message>
    <message>
        <source>Save the text</source>
        <translation>Сохранить текст</translation>
    </message>
    <message>
        <source>“%1” has been changed by another program since it was opened or saved here. Overwrite those changes with the editor&apos;s text?</source>
        <translation>Файл «%1» изменен другой программой после того, как был открыт или сохранен здесь. Заменить эти изменения текстом из редактора?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Сохраняется %1…</translation>
    </message>
    <message>
        <source>Save as UTF-8</source>
        <translation>Сохранить в UTF-8</translation>
    </message>
    <message>
        <source>“%1” holds NUL bytes: it may not be a text. Open it anyway? Its bytes are kept as they are.</source>
        <translation>В «%1» есть байты NUL: возможно, это не текст. Всё равно открыть? Его байты останутся как есть.</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Всё равно открыть</translation>
    </message>
</context>
<context>
    <name>tally::app::MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Brings back the default fields, lists and check boxes</source>
        <translation>Возвращает поля, списки и флажки по умолчанию</translation>
    </message>
    <message>
        <source>Selection only</source>
        <translation>В выделенном</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Fixed-width font</source>
        <translation>Моноширинный шрифт</translation>
    </message>
    <message>
        <source>Letters of one width: a rectangular block then takes the same characters on every line, unless tabs stand in it</source>
        <translation>Буквы одной ширины: прямоугольный блок тогда берет одни и те же символы в каждой строке, если в нем нет табуляций</translation>
    </message>
    <message>
        <source>Copy as command</source>
        <translation>Копировать команду</translation>
    </message>
    <message>
        <source>Copies the tallyline-cli command that does what this page&apos;s fields say, for a script or a terminal</source>
        <translation>Копирует команду tallyline-cli, которая делает то же, что поля этой вкладки, для скрипта или терминала</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Генерировать</translation>
    </message>
    <message>
        <source>Insert to position</source>
        <translation>Вставить с позиции</translation>
    </message>
    <message>
        <source>Search and replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>The copy is damaged: its text cannot be restored.</source>
        <translation>Копия повреждена: ее текст восстановить нельзя.</translation>
    </message>
    <message>
        <source>Save the kept text</source>
        <translation>Сохранить сбереженный текст</translation>
    </message>
    <message>
        <source>tallyline-cli cannot put lines at the caret: it prints them. Nothing was copied; turn off &quot;At the caret&quot; to copy the command that prints them.</source>
        <translation>tallyline-cli не вставляет строки у курсора, а печатает их. Ничего не скопировано; снимите флажок «У курсора», чтобы скопировать команду, которая печатает строки.</translation>
    </message>
    <message>
        <source>The highlighted block does not stand in the same character columns on every line (tabs, letters of different widths in this font, or space past the ends of lines), so --columns cannot name it. Nothing was copied; turn on &quot;Fixed-width font&quot;, select one range of lines, or turn off &quot;Selection only&quot; to copy the command for the whole text.</source>
        <translation>Подсвеченный блок стоит не в тех же столбцах символов в каждой строке (табуляции, буквы разной ширины в этом шрифте или место за концами строк), поэтому --columns не может его назвать. Ничего не скопировано; включите «Моноширинный шрифт», выделите один диапазон строк или снимите флажок «В выделенном», чтобы скопировать команду для всего текста.</translation>
    </message>
    <message>
        <source>Several selections or carets cannot be written as one tallyline-cli command. Nothing was copied; select one range of lines or one rectangular block, or turn off &quot;Selection only&quot; to copy the command for the whole text.</source>
        <translation>Несколько выделений или курсоров нельзя записать одной командой tallyline-cli. Ничего не скопировано; выделите один диапазон строк или один прямоугольный блок либо снимите флажок «В выделенном», чтобы скопировать команду для всего текста.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.</source>
        <translation>Не удалось сохранить настройки: %1.</translation>
    </message>
    <message>
        <source>Bring back the default fields, lists and check boxes of every page? What you set there is lost; the editor keeps its text.</source>
        <translation>Вернуть поля, списки и флажки всех страниц по умолчанию? Заданное вами будет потеряно; текст редактора останется.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tally::app::PreviewPanel</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show or hide the preview</source>
        <translation>Показать или скрыть просмотр</translation>
    </message>
</context>
<context>
    <name>tally::app::RecoveryNotice</name>
    <message>
        <source>Recovery copies of the unsaved text cannot be written: %1.

If the program ends unexpectedly, changes that are not saved are lost. Save the text to keep it.</source>
        <translation>Не удаётся записывать копии для восстановления несохранённого текста: %1.

Если программа неожиданно завершится, несохранённые изменения пропадут. Сохраните текст, чтобы не потерять его.</translation>
    </message>
    <message>
        <source>Recovery copies of the unsaved text are written again.</source>
        <translation>Копии для восстановления несохранённого текста снова записываются.</translation>
    </message>
</context>
<context>
    <name>tally::app::UpdatePage</name>
    <message>
        <source>     &amp;Delete:</source>
        <translation>  У&amp;далить:</translation>
    </message>
    <message>
        <source>  A&amp;dd text:</source>
        <translation>&amp;Добавить:</translation>
    </message>
    <message>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
</context>
<context>
    <name>tally::app::WindowShortcuts</name>
    <message>
        <source>Runs the page&apos;s operation</source>
        <translation>Выполняет действие страницы</translation>
    </message>
    <message>
        <source>Stops the run</source>
        <translation>Останавливает выполнение</translation>
    </message>
    <message>
        <source>Goes back one step: the text from before the run, Help or Clear</source>
        <translation>Шаг назад: текст до выполнения или до кнопки «Помощь» или «Очистить»</translation>
    </message>
    <message>
        <source>Redo: goes forward again to the step that Undo left</source>
        <translation>Вернуть: снова вперед, к шагу, который оставила «Отменить»</translation>
    </message>
    <message>
        <source>Empties the editor</source>
        <translation>Очищает редактор</translation>
    </message>
    <message>
        <source>Shows the help text</source>
        <translation>Показывает справку</translation>
    </message>
    <message>
        <source>Puts the next example into the template</source>
        <translation>Ставит в шаблон следующий пример</translation>
    </message>
    <message>
        <source>Switches the interface language</source>
        <translation>Переключает язык интерфейса</translation>
    </message>
    <message>
        <source>Insert, Replace and Update change only the selected lines, the rectangular block or each selection and caret</source>
        <translation>Вставка, замена и обновление меняют только выделенные строки, прямоугольный блок или каждое выделение и курсор</translation>
    </message>
</context>
</TS>
