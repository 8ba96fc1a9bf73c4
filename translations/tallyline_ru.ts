<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
        <location filename="../app/window/main_window.cpp" line="168"/>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="169"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="170"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="171"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="172"/>
        <source>Generation</source>
        <translation>Генерировать</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="173"/>
        <source>Insert to position</source>
        <translation>Вставить с позиции</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="174"/>
        <source>Search and replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <location filename="../app/window/main_window.cpp" line="175"/>
        <source>Update</source>
        <translation>Обновить</translation>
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
        <location filename="../app/dialog/quick_add_dialog.ui" line="223"/>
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
        <location filename="../app/dialog/quick_add_dialog.ui" line="238"/>
        <source>This,text,should,be,added</source>
        <translation>Этот,текст,должен,быть,добавлен</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="252"/>
        <source>General options</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="264"/>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="280"/>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="293"/>
        <source>Repeating the inversion</source>
        <translation>Повторяющая инверсия</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="306"/>
        <source>   Start from:</source>
        <translation>Начинать с:</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="333"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="346"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.ui" line="359"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../app/dialog/quick_add_dialog.cpp" line="114"/>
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
        <location filename="../app/pages/update_page.cpp" line="80"/>
        <source>  Add text:</source>
        <translation>Добавить:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="122"/>
        <location filename="../app/pages/update_page.cpp" line="83"/>
        <source>text &lt;s&gt; text</source>
        <translation>текст &lt;s&gt; текст</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="145"/>
        <source>Search:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="381"/>
        <source>Replace:</source>
        <translation>Заменить:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="172"/>
        <location filename="../app/pages/update_page.ui" line="394"/>
        <source>From:</source>
        <translation>От:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="227"/>
        <location filename="../app/pages/update_page.ui" line="449"/>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="253"/>
        <location filename="../app/pages/update_page.ui" line="475"/>
        <source>Counter:</source>
        <translation>Счетчик:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="291"/>
        <location filename="../app/pages/update_page.ui" line="513"/>
        <source>Zeros:</source>
        <translation>Нули:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="317"/>
        <location filename="../app/pages/update_page.ui" line="539"/>
        <source>Repeat for each:</source>
        <translation>Повтор каждого:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="343"/>
        <source>Numbering:</source>
        <translation>Нумерация:</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="565"/>
        <source>Remove</source>
        <translation>Удалять</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="267"/>
        <location filename="../app/pages/update_page.ui" line="489"/>
        <source>Not repeat</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="272"/>
        <location filename="../app/pages/update_page.ui" line="494"/>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="277"/>
        <location filename="../app/pages/update_page.ui" line="499"/>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="357"/>
        <source>Once</source>
        <translation>Единожды</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="362"/>
        <source>In column</source>
        <translation>В столбец</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.ui" line="367"/>
        <source>In row</source>
        <translation>В строку</translation>
    </message>
    <message>
        <location filename="../app/pages/update_page.cpp" line="80"/>
        <source>     Delete:</source>
        <translation>  Удалить:</translation>
    </message>
</context>
</TS>
