<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Zelk</name>
    <message>
        <source>Copy</source>
        <comment>The one item of the result's context menu</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>A flag's tooltip: %1 country, %2 currency code, %3 amount</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A flag's tooltip when the amount cannot be converted: %1 country, %2 currency code</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ctrl+Down: next currency</source>
        <comment>Tooltip line: the key that chooses the next currency</comment>
        <translation>Ctrl+Giù: valuta successiva</translation>
    </message>
    <message>
        <source>Ctrl+Up: previous currency</source>
        <comment>Tooltip line: the key that chooses the previous currency</comment>
        <translation>Ctrl+Su: valuta precedente</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>Country name</comment>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>Country name</comment>
        <translation>Belgio</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>Country name</comment>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>Country name</comment>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>France</source>
        <comment>Country name</comment>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <comment>Country name</comment>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <comment>Country name</comment>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>Country name</comment>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Austria</source>
        <comment>Country name</comment>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>Country name</comment>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>Country name</comment>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>Amount in euro</source>
        <comment>Accessible name of the euro amount field</comment>
        <translation>Importo in euro</translation>
    </message>
    <message>
        <source>Amount in national currency</source>
        <comment>Accessible name of the national amount field</comment>
        <translation>Importo in valuta nazionale</translation>
    </message>
    <message>
        <source>Flags</source>
        <comment>Accessible name of the picture of the eleven flags</comment>
        <translation>Bandiere</translation>
    </message>
    <message>
        <source>Euro entry</source>
        <comment>Accessible name of the euro-sign button, which switches to euro entry</comment>
        <translation>Inserimento in euro</translation>
    </message>
    <message>
        <source>Result in national currency</source>
        <comment>Accessible description of the national result</comment>
        <translation>Risultato in valuta nazionale</translation>
    </message>
    <message>
        <source>Currency code</source>
        <comment>Accessible description of the currency code, which switches to national entry</comment>
        <translation>Codice valuta</translation>
    </message>
    <message>
        <source>Result in euro</source>
        <comment>Accessible description of the euro result</comment>
        <translation>Risultato in euro</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>Accessible description of the contact line</comment>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Banknotes and coins: %1</source>
        <comment>A flag's tooltip line on exchanging old cash: %1 the status, for notes and coins alike</comment>
        <translation>Banconote e monete: %1</translation>
    </message>
    <message>
        <source>Banknotes: %1</source>
        <comment>A flag's tooltip line: %1 the status of the banknotes</comment>
        <translation>Banconote: %1</translation>
    </message>
    <message>
        <source>coins: %1</source>
        <comment>Continues the line after the banknotes: %1 the status of the coins</comment>
        <translation>monete: %1</translation>
    </message>
    <message>
        <source>exchanged without time limit by %1</source>
        <comment>Exchange status: %1 the national central bank's name</comment>
        <translation>convertibili senza limiti di tempo presso %1</translation>
    </message>
    <message>
        <source>exchanged until %1 by %2</source>
        <comment>Exchange status: %1 the last day, %2 the national central bank's name</comment>
        <translation>convertibili fino al %1 presso %2</translation>
    </message>
    <message>
        <source>exchange ended on %1</source>
        <comment>Exchange status: %1 the last day, which has passed</comment>
        <translation>conversione terminata il %1</translation>
    </message>
    <message>
        <source>not for cash obtained in trade after %1</source>
        <comment>Ends the exchange line: %1 the day after which cash obtained in trade is refused</comment>
        <translation>escluso il contante ottenuto nel commercio dopo il %1</translation>
    </message>
    <message>
        <source>%1 January %2</source>
        <comment>A date: %1 the day, %2 the year (January)</comment>
        <translation>%1 gennaio %2</translation>
    </message>
    <message>
        <source>%1 February %2</source>
        <comment>A date: %1 the day, %2 the year (February)</comment>
        <translation>%1 febbraio %2</translation>
    </message>
    <message>
        <source>%1 March %2</source>
        <comment>A date: %1 the day, %2 the year (March)</comment>
        <translation>%1 marzo %2</translation>
    </message>
    <message>
        <source>%1 April %2</source>
        <comment>A date: %1 the day, %2 the year (April)</comment>
        <translation>%1 aprile %2</translation>
    </message>
    <message>
        <source>%1 May %2</source>
        <comment>A date: %1 the day, %2 the year (May)</comment>
        <translation>%1 maggio %2</translation>
    </message>
    <message>
        <source>%1 June %2</source>
        <comment>A date: %1 the day, %2 the year (June)</comment>
        <translation>%1 giugno %2</translation>
    </message>
    <message>
        <source>%1 July %2</source>
        <comment>A date: %1 the day, %2 the year (July)</comment>
        <translation>%1 luglio %2</translation>
    </message>
    <message>
        <source>%1 August %2</source>
        <comment>A date: %1 the day, %2 the year (August)</comment>
        <translation>%1 agosto %2</translation>
    </message>
    <message>
        <source>%1 September %2</source>
        <comment>A date: %1 the day, %2 the year (September)</comment>
        <translation>%1 settembre %2</translation>
    </message>
    <message>
        <source>%1 October %2</source>
        <comment>A date: %1 the day, %2 the year (October)</comment>
        <translation>%1 ottobre %2</translation>
    </message>
    <message>
        <source>%1 November %2</source>
        <comment>A date: %1 the day, %2 the year (November)</comment>
        <translation>%1 novembre %2</translation>
    </message>
    <message>
        <source>%1 December %2</source>
        <comment>A date: %1 the day, %2 the year (December)</comment>
        <translation>%1 dicembre %2</translation>
    </message>
    <message>
        <source>%1 by the regulation: rate %2, %3</source>
        <comment>A result's tooltip: %1 amount and currency code by Council Regulation (EC) No 1103/97, %2 official rate, %3 rounding rule</comment>
        <translation>%1 secondo il regolamento: tasso %2, %3</translation>
    </message>
    <message>
        <source>%1 by the regulation (differs): rate %2, %3</source>
        <comment>The same when the window's result is another figure</comment>
        <translation>%1 secondo il regolamento (diverso): tasso %2, %3</translation>
    </message>
    <message>
        <source>rounded to the cent</source>
        <comment>Rounding rule of a result's tooltip: euro amounts</comment>
        <translation>arrotondato al centesimo di euro</translation>
    </message>
    <message>
        <source>rounded to the hundredth</source>
        <comment>Rounding rule of a result's tooltip: currencies with a sub-unit (pfennig, centime, penny, cent, groschen, penni)</comment>
        <translation>arrotondato al centesimo</translation>
    </message>
    <message>
        <source>rounded to the whole lira</source>
        <comment>Rounding rule of a result's tooltip: Italian lira</comment>
        <translation>arrotondato alla lira intera</translation>
    </message>
    <message>
        <source>rounded to the whole peseta</source>
        <comment>Rounding rule of a result's tooltip: Spanish peseta</comment>
        <translation>arrotondato alla peseta intera</translation>
    </message>
    <message>
        <source>rounded to the whole escudo</source>
        <comment>Rounding rule of a result's tooltip: Portuguese escudo</comment>
        <translation>arrotondato all'escudo intero</translation>
    </message>
    <message>
        <source>rounded to the whole franc</source>
        <comment>Rounding rule of a result's tooltip: Belgian and Luxembourg franc</comment>
        <translation>arrotondato al franco intero</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <comment>The web page's control that moves the converter into a window that stays on top</comment>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Keep the converter on top of other windows</source>
        <comment>The tooltip of that control</comment>
        <translation>Tieni il convertitore sopra le altre finestre</translation>
    </message>
    <message>
        <source>Back into the page</source>
        <comment>The same control while the converter is in its window on top: its name</comment>
        <translation>Torna nella pagina</translation>
    </message>
    <message>
        <source>Put the converter back into the page</source>
        <comment>Its tooltip then</comment>
        <translation>Riporta il convertitore nella pagina</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <comment>What a screen reader offers to do with a button or with the currency code</comment>
        <translation>Premi</translation>
    </message>
</context>
</TS>
