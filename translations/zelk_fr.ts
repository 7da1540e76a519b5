<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Zelk</name>
    <message>
        <source>Copy</source>
        <comment>The one item of the result's context menu</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>A flag's tooltip: %1 country, %2 currency code, %3 amount</comment>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A flag's tooltip when the amount cannot be converted: %1 country, %2 currency code</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ctrl+Down: next currency</source>
        <comment>Tooltip line: the key that chooses the next currency</comment>
        <translation>Ctrl+Bas : devise suivante</translation>
    </message>
    <message>
        <source>Ctrl+Up: previous currency</source>
        <comment>Tooltip line: the key that chooses the previous currency</comment>
        <translation>Ctrl+Haut : devise précédente</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>Country name</comment>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>Country name</comment>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>Country name</comment>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>Country name</comment>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>France</source>
        <comment>Country name</comment>
        <translation>France</translation>
    </message>
    <message>
        <source>Ireland</source>
        <comment>Country name</comment>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <comment>Country name</comment>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>Country name</comment>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Austria</source>
        <comment>Country name</comment>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>Country name</comment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>Country name</comment>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>Amount in euro</source>
        <comment>Accessible name of the euro amount field</comment>
        <translation>Montant en euros</translation>
    </message>
    <message>
        <source>Amount in national currency</source>
        <comment>Accessible name of the national amount field</comment>
        <translation>Montant en monnaie nationale</translation>
    </message>
    <message>
        <source>Flags</source>
        <comment>Accessible name of the picture of the eleven flags</comment>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Euro entry</source>
        <comment>Accessible name of the euro-sign button, which switches to euro entry</comment>
        <translation>Saisie en euros</translation>
    </message>
    <message>
        <source>Result in national currency</source>
        <comment>Accessible description of the national result</comment>
        <translation>Résultat en monnaie nationale</translation>
    </message>
    <message>
        <source>Currency code</source>
        <comment>Accessible description of the currency code, which switches to national entry</comment>
        <translation>Code de la monnaie</translation>
    </message>
    <message>
        <source>Result in euro</source>
        <comment>Accessible description of the euro result</comment>
        <translation>Résultat en euros</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>Accessible description of the contact line</comment>
        <translation>Contact</translation>
    </message>
    <message>
        <source>%1 by the regulation: rate %2, %3</source>
        <comment>A result's tooltip: %1 amount and currency code by Council Regulation (EC) No 1103/97, %2 official rate, %3 rounding rule</comment>
        <translation>%1 selon le règlement : taux %2, %3</translation>
    </message>
    <message>
        <source>%1 by the regulation (differs): rate %2, %3</source>
        <comment>The same when the window's result is another figure</comment>
        <translation>%1 selon le règlement (diffère) : taux %2, %3</translation>
    </message>
    <message>
        <source>rounded to the cent</source>
        <comment>Rounding rule of a result's tooltip: euro amounts</comment>
        <translation>arrondi au centime</translation>
    </message>
    <message>
        <source>rounded to the hundredth</source>
        <comment>Rounding rule of a result's tooltip: currencies with a sub-unit (pfennig, centime, penny, cent, groschen, penni)</comment>
        <translation>arrondi au centième</translation>
    </message>
    <message>
        <source>rounded to the whole lira</source>
        <comment>Rounding rule of a result's tooltip: Italian lira</comment>
        <translation>arrondi à la lire entière</translation>
    </message>
    <message>
        <source>rounded to the whole peseta</source>
        <comment>Rounding rule of a result's tooltip: Spanish peseta</comment>
        <translation>arrondi à la peseta entière</translation>
    </message>
    <message>
        <source>rounded to the whole escudo</source>
        <comment>Rounding rule of a result's tooltip: Portuguese escudo</comment>
        <translation>arrondi à l'escudo entier</translation>
    </message>
    <message>
        <source>rounded to the whole franc</source>
        <comment>Rounding rule of a result's tooltip: Belgian and Luxembourg franc</comment>
        <translation>arrondi au franc entier</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <comment>What a screen reader offers to do with a button or with the currency code</comment>
        <translation>Appuyer</translation>
    </message>
</context>
</TS>
