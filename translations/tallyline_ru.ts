<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>FailureMessages</name>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="19"/>
        <source>from</source>
        <translation>от</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="20"/>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="21"/>
        <source>step</source>
        <translation>шаг</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="22"/>
        <source>the line number from which to start</source>
        <translation>с какой строки начинать</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="23"/>
        <source>repeat each counter number</source>
        <translation>повтор каждого числа счетчика</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="24"/>
        <source>the alignment of zeros</source>
        <translation>выравнивание нулями</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="25"/>
        <source>list items</source>
        <translation>элементы списка</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="29"/>
        <source>Number of rows</source>
        <translation>Количество строк</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="30"/>
        <source>Tag for counter</source>
        <translation>Тег для счетчика</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="34"/>
        <source>Skip found</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="35"/>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="36"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="51"/>
        <source>Search: &gt;</source>
        <translation>Найти: &gt;</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="56"/>
        <source>Replace: &gt;</source>
        <translation>Заменить: &gt;</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="99"/>
        <source>is not a whole number</source>
        <translation>не целое число</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="102"/>
        <source>is not a number of plain digits</source>
        <translation>не число из одних цифр</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="105"/>
        <source>is not digits with an optional format letter (x, X, o, b, a, A, r, R)</source>
        <translation>не цифры с необязательной буквой формата (x, X, o, b, a, A, r, R)</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="110"/>
        <source>takes no format letter: the numbers it finds are decimal</source>
        <translation>не принимает букву формата: искомые числа десятичные</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="114"/>
        <source>must not be 0</source>
        <translation>не может быть 0</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="117"/>
        <source>missing (looked for &quot;%1&quot;)</source>
        <translation>нет (искали &quot;%1&quot;)</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="120"/>
        <source>must not be empty</source>
        <translation>не может быть пустым</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="138"/>
        <source>Tag %1 (characters %2-%3), field &quot;%4&quot;: %5.</source>
        <translation>Тег %1 (символы %2-%3), поле &quot;%4&quot;: %5.</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="143"/>
        <location filename="../app/run/failure_messages.cpp" line="159"/>
        <source>The field &quot;%1&quot;: %2.</source>
        <translation>Поле &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="37"/>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="38"/>
        <source>Zeros</source>
        <translation>Нули</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="39"/>
        <source>Repeat for each</source>
        <translation>Повтор каждого</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="43"/>
        <source>Number of position</source>
        <translation>Номер позиции</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="45"/>
        <location filename="../app/run/failure_messages.cpp" line="48"/>
        <source>Search from pos.</source>
        <translation>Поиск с позиции</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="49"/>
        <source>Skip counter</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="50"/>
        <source>Search: From</source>
        <translation>Найти: От</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="52"/>
        <source>Search: Step</source>
        <translation>Найти: Шаг</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="53"/>
        <source>Search: Zeros</source>
        <translation>Найти: Нули</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="54"/>
        <source>Search: Repeat for each</source>
        <translation>Найти: Повтор каждого</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="55"/>
        <source>Replace: From</source>
        <translation>Заменить: От</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="57"/>
        <source>Replace: Step</source>
        <translation>Заменить: Шаг</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="58"/>
        <source>Replace: Zeros</source>
        <translation>Заменить: Нули</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="59"/>
        <source>Replace: Repeat for each</source>
        <translation>Заменить: Повтор каждого</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="60"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="170"/>
        <source>The result would be larger than 1 GiB.</source>
        <translation>Результат был бы больше 1 ГиБ.</translation>
    </message>
    <message>
        <location filename="../app/run/failure_messages.cpp" line="174"/>
        <source>There was not enough memory for the result.</source>
        <translation>Не хватило памяти для результата.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <location filename="../app/window/file_actions.cpp" line="59"/>
        <source>there is not enough memory for it</source>
        <translation>для него не хватает памяти</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="144"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="145"/>
        <source>Opens a text file</source>
        <translation>Открывает текстовый файл</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="146"/>
        <location filename="../app/window/file_actions.cpp" line="185"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="147"/>
        <source>Saves the text to its file; the arrow offers Save as and the encoding</source>
        <translation>Сохраняет текст в его файл; стрелка предлагает «Сохранить как» и кодировку</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="150"/>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="181"/>
        <source>The text in the editor has changes that are not saved. Save them first?</source>
        <translation>В тексте редактора есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="186"/>
        <source>Don&apos;t save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="187"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="203"/>
        <source>Open a text file</source>
        <translation>Открыть текстовый файл</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="222"/>
        <source>Opening %1…</source>
        <translation>Открывается %1…</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="259"/>
        <source>Save the text</source>
        <translation>Сохранить текст</translation>
    </message>
    <message>
        <location filename="../app/window/file_actions.cpp" line="308"/>
        <source>Saving %1…</source>
        <translation>Сохраняется %1…</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../app/files/file_error.cpp" line="11"/>
        <source>Cannot open “%1”: %2</source>
        <translation>Не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <location filename="../app/files/file_error.cpp" line="12"/>
        <source>Cannot save “%1”: %2</source>
        <translation>Не удаётся сохранить «%1»: %2</translation>
    </message>
    <message>
        <location filename="../app/files/regular_file.cpp" line="11"/>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <location filename="../app/files/regular_file.cpp" line="12"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location filename="../app/files/text_file_reader.cpp" line="25"/>
        <source>the text is larger than %1</source>
        <translation>текст больше %1</translation>
    </message>
    <message>
        <location filename="../app/files/text_file_reader.cpp" line="65"/>
        <source>Windows-1251 is not available</source>
        <translation>кодировка Windows-1251 недоступна</translation>
    </message>
    <message>
        <location filename="../app/files/text_file_writer.cpp" line="41"/>
        <source>the character “%1” (U+%2) on line %3 has no %4 code; save it as UTF-8</source>
        <translation>у символа «%1» (U+%2) в строке %3 нет кода в %4; сохраните текст в UTF-8</translation>
    </message>
    <message>
        <location filename="../app/files/text_file_writer.cpp" line="51"/>
        <source>the text cannot be written in %1</source>
        <translation>текст нельзя записать в %1</translation>
    </message>
    <message>
        <location filename="../app/files/text_file_writer.cpp" line="59"/>
        <source>the text is not valid UTF-8</source>
        <translation>текст не является правильным UTF-8</translation>
    </message>
    <message>
        <location filename="../app/files/text_file_writer.cpp" line="63"/>
        <source>%1 is not available</source>
        <translation>кодировка %1 недоступна</translation>
    </message>
</context>
<context>
    <name>GeneratePage</name>
    <message>
        <location filename="../app/pages/generate_page.ui" line="6"/>
        <source>Generation</source>
        <translation>Генерировать</translation>
    </message>
    <message>
        <location filename="../app/pages/generate_page.ui" line="31"/>
        <source>Add counter</source>
        <translation>Добавить счетчик</translation>
    </message>
    <message>
        <location filename="../app/pages/generate_page.ui" line="70"/>
        <source>Counting rows</source>
        <translation>Подсчет строк</translation>
    </message>
    <message>
        <location filename="../app/pages/generate_page.ui" line="148"/>
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <location filename="../app/pages/generate_page.ui" line="44"/>
        <source>     Number of rows:</source>
        <translation>Количество строк:</translation>
    </message>
    <message>
        <location filename="../app/pages/generate_page.ui" line="83"/>
        <source>     Tag for counter:</source>
        <translation>Тег для счетчика:</translation>
    </message>
    <message>
        <location filename="../app/pages/generate_page.ui" line="122"/>
        <source>           Tag for adding:</source>
        <translation>Тег для добавления:</translation>
    </message>
</context>
<context>
    <name>InsertPage</name>
    <message>
        <location filename="../app/pages/insert_page.ui" line="6"/>
        <source>Insert to position</source>
        <translation>Вставить с позиции</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="18"/>
        <source>Number of position:</source>
        <translation>Номер позиции:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="60"/>
        <source>After the text:</source>
        <translation>После текста:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="83"/>
        <source>Skip found:</source>
        <translation>Пропустить:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="112"/>
        <source>    Add text:</source>
        <translation>Добавить:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="125"/>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="148"/>
        <source>From:</source>
        <translation>От:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="203"/>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="229"/>
        <source>Counter:</source>
        <translation>Счетчик:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="269"/>
        <source>Zeros:</source>
        <translation>Нули:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="295"/>
        <source>Repeat for each:</source>
        <translation>Повтор каждого:</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="322"/>
        <source>Reset at break</source>
        <translation>Сброс при разрыве</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="245"/>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="250"/>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/insert_page.ui" line="255"/>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/window/main_window.cpp" line="205"/>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="206"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="207"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="208"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="209"/>
        <location filename="../app/window/main_window_settings.cpp" line="70"/>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="210"/>
        <source>Brings back the default fields, lists and check boxes</source>
        <translation>Возвращает поля, списки и флажки по умолчанию</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="215"/>
        <source>Generation</source>
        <translation>Генерировать</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="216"/>
        <source>Insert to position</source>
        <translation>Вставить с позиции</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="217"/>
        <source>Search and replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="218"/>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location filename="../app/window/main_window_settings.cpp" line="66"/>
        <source>Bring back the default fields, lists and check boxes of every page? What you set there is lost; the editor keeps its text.</source>
        <translation>Вернуть поля, списки и флажки всех страниц по умолчанию? Заданное вами будет потеряно; текст редактора останется.</translation>
    </message>
    <message>
        <location filename="../app/window/main_window_settings.cpp" line="71"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../app/preview/preview_rendering.cpp" line="47"/>
        <source>The run makes no line.</source>
        <translation>Запуск не даст ни одной строки.</translation>
    </message>
    <message>
        <location filename="../app/preview/preview_rendering.cpp" line="97"/>
        <source>Lines in all: %1</source>
        <translation>Всего строк: %1</translation>
    </message>
    <message>
        <location filename="../app/preview/preview_rendering.cpp" line="98"/>
        <source>Lines in all: at least %1</source>
        <translation>Всего строк: не меньше %1</translation>
    </message>
    <message>
        <location filename="../app/preview/preview_rendering.cpp" line="103"/>
        <source>The first lines that would change:</source>
        <translation>Первые строки, которые изменятся:</translation>
    </message>
    <message>
        <location filename="../app/preview/preview_rendering.cpp" line="105"/>
        <source>No line would change.</source>
        <translation>Ни одна строка не изменится.</translation>
    </message>
    <message>
        <location filename="../app/preview/preview_rendering.cpp" line="107"/>
        <source>No line of the first %1 would change.</source>
        <translation>Ни одна из первых %1 строк не изменится.</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <location filename="../app/preview/preview_panel.cpp" line="88"/>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <location filename="../app/preview/preview_panel.cpp" line="89"/>
        <source>Show or hide the preview</source>
        <translation>Показать или скрыть просмотр</translation>
    </message>
</context>
<context>
    <name>QuickAddDialog</name>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="38"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="50"/>
        <location filename="../app/dialog/quick_add_dialog.ui" line="80"/>
        <source>Counter</source>
        <translation>Счетчик</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="66"/>
        <location filename="../app/dialog/quick_add_dialog.ui" line="291"/>
        <source>List of text</source>
        <translation>Набор текста</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="92"/>
        <source>From:</source>
        <translation>От:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="118"/>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="144"/>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="170"/>
        <source>Digits(align the zeros):</source>
        <translation>Выровнять нулями:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="196"/>
        <source>Repeat for each:</source>
        <translation>Повтор каджого:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="222"/>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="236"/>
        <source>Decimal</source>
        <translation>Десятичный</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="241"/>
        <source>Hexadecimal (ff)</source>
        <translation>Шестнадцатеричный (ff)</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="246"/>
        <source>Hexadecimal (FF)</source>
        <translation>Шестнадцатеричный (FF)</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="251"/>
        <source>Octal</source>
        <translation>Восьмеричный</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="256"/>
        <source>Binary</source>
        <translation>Двоичный</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="261"/>
        <source>Letters (a, b, … aa)</source>
        <translation>Буквы (a, b, … aa)</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="266"/>
        <source>Letters (A, B, … AA)</source>
        <translation>Буквы (A, B, … AA)</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="271"/>
        <source>Roman (i, ii, iii)</source>
        <translation>Римские (i, ii, iii)</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="276"/>
        <source>Roman (I, II, III)</source>
        <translation>Римские (I, II, III)</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="306"/>
        <source>This,text,should,be,added</source>
        <translation>Этот,текст,должен,быть,добавлен</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="320"/>
        <source>General options</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="332"/>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="348"/>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="361"/>
        <source>Repeating the inversion</source>
        <translation>Повторяющая инверсия</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="374"/>
        <source>   Start from:</source>
        <translation>Начинать с:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="401"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="414"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="427"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.cpp" line="118"/>
        <source>43</source>
        <comment>left edge of the From field in pixels, 39 beside a short caption</comment>
        <translation>39</translation>
    </message>
</context>
<context>
    <name>ReplacePage</name>
    <message>
        <location filename="../app/pages/replace_page.ui" line="6"/>
        <source>Search and replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="18"/>
        <source>Search:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="41"/>
        <source>Search from pos.:</source>
        <translation>Поиск с позиции:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="83"/>
        <source>After the text:</source>
        <translation>После текста:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="106"/>
        <source>Skip found:</source>
        <translation>Пропустить:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="132"/>
        <source>    Add text:</source>
        <translation>Добавить:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="145"/>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="168"/>
        <source>From:</source>
        <translation>От:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="223"/>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="249"/>
        <source>Counter:</source>
        <translation>Счетчик:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="287"/>
        <source>Zeros:</source>
        <translation>Нули:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="313"/>
        <source>Repeat for each:</source>
        <translation>Повтор каждого:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="339"/>
        <source>Numbering:</source>
        <translation>Нумерация:</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="263"/>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="268"/>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="273"/>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="353"/>
        <source>Once</source>
        <translation>Единожды</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="358"/>
        <source>In column</source>
        <translation>В столбец</translation>
    </message>
    <message>
        <location filename="../app/pages/replace_page.ui" line="363"/>
        <source>In row</source>
        <translation>В строку</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <location filename="../app/texts/interface_texts.cpp" line="18"/>
        <source>Stop </source>
        <translation>Стоп </translation>
    </message>
    <message>
        <location filename="../app/texts/interface_texts.cpp" line="19"/>
        <source> - Generated</source>
        <translation> - Сгенерировано</translation>
    </message>
    <message>
        <location filename="../app/texts/interface_texts.cpp" line="20"/>
        <source>In all: </source>
        <translation>Всего строк: </translation>
    </message>
    <message>
        <location filename="../app/texts/interface_texts.cpp" line="21"/>
        <source>Added: </source>
        <translation>Добавлено: </translation>
    </message>
    <message>
        <location filename="../app/texts/interface_texts.cpp" line="22"/>
        <source>Replaced: </source>
        <translation>Заменено: </translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <location filename="../app/pages/update_page.ui" line="6"/>
        <source>Update counter</source>
        <translation>Обновить счетчик</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="18"/>
        <source>Search from pos.:</source>
        <translation>Поиск с позиции:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="60"/>
        <source>After the text:</source>
        <translation>После текста:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="83"/>
        <source>Skip counter:</source>
        <translation>Пропустить:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="109"/>
        <location filename="../app/pages/update_page.cpp" line="82"/>
        <source>  Add text:</source>
        <translation>Добавить:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="122"/>
        <location filename="../app/pages/update_page.cpp" line="85"/>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="145"/>
        <source>Search:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="382"/>
        <source>Replace:</source>
        <translation>Заменить:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="173"/>
        <location filename="../app/pages/update_page.ui" line="395"/>
        <source>From:</source>
        <translation>От:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="228"/>
        <location filename="../app/pages/update_page.ui" line="450"/>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="254"/>
        <location filename="../app/pages/update_page.ui" line="476"/>
        <source>Counter:</source>
        <translation>Счетчик:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="292"/>
        <location filename="../app/pages/update_page.ui" line="514"/>
        <source>Zeros:</source>
        <translation>Нули:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="318"/>
        <location filename="../app/pages/update_page.ui" line="540"/>
        <source>Repeat for each:</source>
        <translation>Повтор каждого:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="344"/>
        <source>Numbering:</source>
        <translation>Нумерация:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="566"/>
        <source>Remove</source>
        <translation>Удалять</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="268"/>
        <location filename="../app/pages/update_page.ui" line="490"/>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="273"/>
        <location filename="../app/pages/update_page.ui" line="495"/>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="278"/>
        <location filename="../app/pages/update_page.ui" line="500"/>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="358"/>
        <source>Once</source>
        <translation>Единожды</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="363"/>
        <source>In column</source>
        <translation>В столбец</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="368"/>
        <source>In row</source>
        <translation>В строку</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.cpp" line="82"/>
        <source>     Delete:</source>
        <translation>  Удалить:</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <location filename="../app/window/window_shortcuts.cpp" line="42"/>
        <source>Runs the page&apos;s operation</source>
        <translation>Выполняет действие страницы</translation>
    </message>
    <message>
        <location filename="../app/window/window_shortcuts.cpp" line="43"/>
        <source>Stops the run</source>
        <translation>Останавливает выполнение</translation>
    </message>
    <message>
        <location filename="../app/window/window_shortcuts.cpp" line="45"/>
        <source>Brings back the text from before the latest run</source>
        <translation>Возвращает текст, бывший до последнего выполнения</translation>
    </message>
    <message>
        <location filename="../app/window/window_shortcuts.cpp" line="46"/>
        <source>Empties the editor</source>
        <translation>Очищает редактор</translation>
    </message>
    <message>
        <location filename="../app/window/window_shortcuts.cpp" line="47"/>
        <source>Shows the help text</source>
        <translation>Показывает справку</translation>
    </message>
    <message>
        <location filename="../app/window/window_shortcuts.cpp" line="49"/>
        <source>Puts the next example into the template</source>
        <translation>Ставит в шаблон следующий пример</translation>
    </message>
    <message>
        <location filename="../app/window/window_shortcuts.cpp" line="51"/>
        <source>Switches the interface language</source>
        <translation>Переключает язык интерфейса</translation>
    </message>
</context>
</TS>
