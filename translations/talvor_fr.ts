<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_TN" sourcelanguage="en">
    <context>
        <name>AddContactForm</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Le nom ne peut pas être vide</translation>
        </message>
    </context>
    <context>
        <name>AddNotificationDialog</name>
        <message>
            <source>Add Notification</source>
            <translation>Ajouter une notification</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>button: adds the notification</comment>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Title</source>
            <comment>a notification's title</comment>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Message</source>
            <comment>a notification's text</comment>
            <translation>Message</translation>
        </message>
        <message>
            <source>Type</source>
            <comment>a notification's kind</comment>
            <translation>Type</translation>
        </message>
        <message>
            <source>Send at a later time</source>
            <translation>Envoyer plus tard</translation>
        </message>
        <message>
            <source>Send on</source>
            <comment>the congress day a notification is sent</comment>
            <translation>Jour d'envoi</translation>
        </message>
        <message>
            <source>Send at</source>
            <comment>the time a notification is sent</comment>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Congress time (Tunis). Devices show it from that moment.</source>
            <translation>Heure du congrès (Tunis). Les appareils l'affichent à partir de ce moment.</translation>
        </message>
    </context>
    <context>
        <name>AddNotificationForm</name>
        <message>
            <source>System</source>
            <extracomment>A notification's type</extracomment>
            <translation>Système</translation>
        </message>
        <message>
            <source>Reminder</source>
            <extracomment>A notification's type</extracomment>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Event</source>
            <extracomment>A notification's type</extracomment>
            <translation>Événement</translation>
        </message>
        <message>
            <source>Day %1 (%2)</source>
            <comment>a congress day and its date</comment>
            <translation>Jour %1 (%2)</translation>
        </message>
        <message>
            <source>Enter the time to send it as HH:MM, e.g. 13:50.</source>
            <translation>Saisissez l'heure d'envoi au format HH:MM, p. ex. 13:50.</translation>
        </message>
        <message>
            <source>That moment has passed. Choose a later time, or turn off Send at to send it now.</source>
            <translation>Ce moment est passé. Choisissez une heure ultérieure, ou désactivez l'envoi différé pour envoyer maintenant.</translation>
        </message>
        <message>
            <source>Notification: %1</source>
            <comment>an unsent notification in the list of waiting items</comment>
            <translation>Notification : %1</translation>
        </message>
    </context>
    <context>
        <name>AppTopBar</name>
        <message>
            <source>Back</source>
            <comment>button: the previous screen</comment>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>CategoryChip</name>
        <message>
            <source>selected</source>
            <comment>a category chip that is chosen</comment>
            <translation>sélectionnée</translation>
        </message>
    </context>
    <context>
        <name>ComplaintDialog</name>
        <message>
            <source>Submit Complaint</source>
            <translation>Déposer une réclamation</translation>
        </message>
        <message>
            <source>Submit</source>
            <comment>button</comment>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Complaint Title</source>
            <translation>Objet de la réclamation</translation>
        </message>
        <message>
            <source>Select Type</source>
            <translation>Choisir le type</translation>
        </message>
        <message>
            <source>Type</source>
            <comment>a complaint's kind</comment>
            <translation>Type</translation>
        </message>
        <message>
            <source>Describe your complaint in detail...</source>
            <translation>Décrivez votre réclamation…</translation>
        </message>
    </context>
    <context>
        <name>ComplaintForm</name>
        <message>
            <source>Technical Issue</source>
            <translation>Problème technique</translation>
        </message>
        <message>
            <source>App Bug</source>
            <translation>Bogue de l'application</translation>
        </message>
        <message>
            <source>Content Issue</source>
            <translation>Problème de contenu</translation>
        </message>
        <message>
            <source>User Experience</source>
            <translation>Expérience utilisateur</translation>
        </message>
        <message>
            <source>Accommodation Issue</source>
            <translation>Problème d'hébergement</translation>
        </message>
        <message>
            <source>Other</source>
            <extracomment>A complaint's type</extracomment>
            <translation>Autre</translation>
        </message>
        <message>
            <source>Please fill in all fields</source>
            <translation>Veuillez remplir tous les champs</translation>
        </message>
        <message>
            <source>Complaint submitted successfully!</source>
            <translation>Réclamation envoyée avec succès !</translation>
        </message>
        <message>
            <source>Failed to submit complaint</source>
            <translation>Échec de l'envoi de la réclamation</translation>
        </message>
        <message>
            <source>Complaint: %1</source>
            <comment>an unsent complaint in the list of waiting items</comment>
            <translation>Réclamation : %1</translation>
        </message>
    </context>
    <context>
        <name>ContactDetailsPage</name>
        <message>
            <source>Contact Details</source>
            <translation>Détails du contact</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>Numéro de téléphone</translation>
        </message>
        <message>
            <source>Position</source>
            <comment>a contact's role in the committee</comment>
            <translation>Fonction</translation>
        </message>
        <message>
            <source>Call</source>
            <comment>button: phones the contact</comment>
            <translation>Appeler</translation>
        </message>
        <message>
            <source>Copy Number</source>
            <translation>Copier le numéro</translation>
        </message>
    </context>
    <context>
        <name>ContactDetailsPageState</name>
        <message>
            <source>Phone number copied for messaging</source>
            <translation>Numéro copié pour l'envoi d'un message</translation>
        </message>
    </context>
    <context>
        <name>ContactPhoneLine</name>
        <message>
            <source>Call %1</source>
            <comment>%1 is a phone number</comment>
            <translation>Appeler le %1</translation>
        </message>
    </context>
    <context>
        <name>ContactRow</name>
        <message>
            <source>Remove from favorites: %1</source>
            <translation>Retirer des favoris : %1</translation>
        </message>
        <message>
            <source>Add to favorites: %1</source>
            <translation>Ajouter aux favoris : %1</translation>
        </message>
        <message>
            <source>Remove from favorites</source>
            <translation>Retirer des favoris</translation>
        </message>
        <message>
            <source>Add to favorites</source>
            <translation>Ajouter aux favoris</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <comment>%1 is a contact's name</comment>
            <translation>Supprimer %1</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>button: deletes the contact</comment>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>ContactsDirectory</name>
        <message>
            <source>Cannot make call. Please check phone permissions.</source>
            <translation>Appel impossible. Veuillez vérifier les autorisations du téléphone.</translation>
        </message>
    </context>
    <context>
        <name>ContactsScreen</name>
        <message>
            <source>Contacts</source>
            <translation>Contacts</translation>
        </message>
        <message>
            <source>Contacts page</source>
            <translation>Page des contacts</translation>
        </message>
        <message>
            <source>Emergency Numbers</source>
            <translation>Numéros d'urgence</translation>
        </message>
        <message>
            <source>Add contact</source>
            <translation>Ajouter un contact</translation>
        </message>
        <message>
            <source>Search contacts...</source>
            <translation>Rechercher un contact…</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Effacer la recherche</translation>
        </message>
        <message>
            <source>No contacts yet. Add one with the + button.</source>
            <translation>Aucun contact pour l'instant. Ajoutez-en un avec le bouton +.</translation>
        </message>
        <message>
            <source>No contact matches your search</source>
            <translation>Aucun contact ne correspond à votre recherche</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>button: closes the dialog</comment>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Add New Contact</source>
            <translation>Nouveau contact</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>a contact's name</comment>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>a contact's role</comment>
            <translation>Fonction</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>Numéro de téléphone</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>button: adds the contact</comment>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>ContactsScreenState</name>
        <message>
            <source>Favorites</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>button</comment>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Delete Contact</source>
            <translation>Supprimer le contact</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this contact?</source>
            <translation>Voulez-vous vraiment supprimer ce contact ?</translation>
        </message>
    </context>
    <context>
        <name>DestinationDetailPage</name>
        <message>
            <source>Opening Hours</source>
            <translation>Horaires d'ouverture</translation>
        </message>
        <message>
            <source>Entrance Fee</source>
            <translation>Droit d'entrée</translation>
        </message>
        <message>
            <source>Category</source>
            <comment>a destination's kind</comment>
            <translation>Catégorie</translation>
        </message>
        <message>
            <source>About</source>
            <comment>heading: the destination's description</comment>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Highlights</source>
            <translation>À ne pas manquer</translation>
        </message>
        <message>
            <source>Travel Tips</source>
            <translation>Conseils pratiques</translation>
        </message>
        <message>
            <source>Location</source>
            <comment>heading: where the destination is</comment>
            <translation>Emplacement</translation>
        </message>
        <message>
            <source>Contact &amp; Information</source>
            <translation>Contact et informations</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Site web</translation>
        </message>
        <message>
            <source>Get Directions</source>
            <translation>Itinéraire</translation>
        </message>
        <message>
            <source>Open in Maps</source>
            <translation>Ouvrir dans Maps</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>button: the previous screen</comment>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Share</source>
            <comment>button</comment>
            <translation>Partager</translation>
        </message>
    </context>
    <context>
        <name>DestinationDetailPageState</name>
        <message>
            <source>Check out %1 in %2, Tunisia!</source>
            <extracomment>The text shared about a destination: %1 its name, %2 its town</extracomment>
            <translation>Découvrez %1 à %2, en Tunisie !</translation>
        </message>
        <message>
            <source>Copied to the clipboard, ready to share</source>
            <translation>Copié dans le presse-papiers, prêt à être partagé</translation>
        </message>
    </context>
    <context>
        <name>EmergencyNumberButton</name>
        <message>
            <source>Call</source>
            <comment>button: phones the number</comment>
            <translation>Appeler</translation>
        </message>
    </context>
    <context>
        <name>FeedbackDialog</name>
        <message>
            <source>Send Feedback</source>
            <translation>Envoyer un avis</translation>
        </message>
        <message>
            <source>Submit</source>
            <comment>button</comment>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Enter your feedback here...</source>
            <translation>Saisissez votre avis ici…</translation>
        </message>
    </context>
    <context>
        <name>FeedbackForm</name>
        <message>
            <source>Please enter your feedback</source>
            <translation>Veuillez saisir votre avis</translation>
        </message>
        <message>
            <source>Thank you for your feedback!</source>
            <translation>Merci pour votre avis !</translation>
        </message>
        <message>
            <source>Failed to submit feedback</source>
            <translation>Échec de l'envoi de l'avis</translation>
        </message>
        <message>
            <source>Feedback: %1</source>
            <comment>unsent feedback in the list of waiting items</comment>
            <translation>Avis : %1</translation>
        </message>
    </context>
    <context>
        <name>HomeScreenState</name>
        <message>
            <source>Home</source>
            <comment>bottom bar tab: the programme</comment>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>bottom bar tab: the tourism catalogue</comment>
            <translation>Carte</translation>
        </message>
        <message>
            <source>Contacts</source>
            <comment>bottom bar tab</comment>
            <translation>Contacts</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>bottom bar tab</comment>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Inbox</source>
            <comment>bottom bar tab: organisers' feedback and complaints</comment>
            <translation>Messagerie</translation>
        </message>
    </context>
    <context>
        <name>InboxComplaintCard</name>
        <message>
            <source>Delete complaint %1</source>
            <comment>%1 is the complaint's title</comment>
            <translation>Supprimer la réclamation %1</translation>
        </message>
        <message>
            <source>Delete complaint</source>
            <translation>Supprimer la réclamation</translation>
        </message>
        <message>
            <source>finished</source>
            <comment>a complaint's status</comment>
            <translation>traitée</translation>
        </message>
        <message>
            <source>ongoing</source>
            <comment>a complaint's status</comment>
            <translation>en cours</translation>
        </message>
    </context>
    <context>
        <name>InboxFeedbackCard</name>
        <message>
            <source>Delete feedback %1</source>
            <comment>%1 is the feedback's text</comment>
            <translation>Supprimer l'avis %1</translation>
        </message>
        <message>
            <source>Delete feedback</source>
            <translation>Supprimer l'avis</translation>
        </message>
    </context>
    <context>
        <name>InboxFeedbackDialog</name>
        <message>
            <source>Feedback</source>
            <comment>a participant's message to the organisers</comment>
            <translation>Avis</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>button: closes the dialog</comment>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>InboxRatingCard</name>
        <message numerus="yes">
            <source>%n star(s)</source>
            <comment>a rating</comment>
            <translation>
                <numerusform>%n étoile</numerusform>
                <numerusform>%n étoiles</numerusform>
            </translation>
        </message>
        <message>
            <source>Show fewer comments</source>
            <translation>Afficher moins de commentaires</translation>
        </message>
        <message numerus="yes">
            <source>Show %n more comment(s)</source>
            <translation>
                <numerusform>Afficher %n autre commentaire</numerusform>
                <numerusform>Afficher %n autres commentaires</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: %2 of 5, %3</source>
            <comment>an event's name, its average rating, how many ratings</comment>
            <translation>%1 : %2 sur 5, %3</translation>
        </message>
    </context>
    <context>
        <name>InboxScreen</name>
        <message>
            <source>Inbox</source>
            <translation>Messagerie</translation>
        </message>
        <message>
            <source>%1 page</source>
            <comment>%1 is the screen's title</comment>
            <translation>Page %1</translation>
        </message>
        <message>
            <source>Refresh</source>
            <comment>button</comment>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>Inbox lists</source>
            <translation>Listes de la messagerie</translation>
        </message>
        <message>
            <source>Feedback</source>
            <comment>the list of participants' messages</comment>
            <translation>Avis</translation>
        </message>
        <message>
            <source>Complaints</source>
            <translation>Réclamations</translation>
        </message>
        <message>
            <source>No feedback available</source>
            <translation>Aucun avis disponible</translation>
        </message>
        <message>
            <source>No complaints available</source>
            <translation>Aucune réclamation disponible</translation>
        </message>
        <message>
            <source>Export</source>
            <comment>button: saves the Inbox as CSV files</comment>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Export feedback, complaints and ratings as CSV</source>
            <translation>Exporter les avis, réclamations et évaluations en CSV</translation>
        </message>
        <message>
            <source>Ratings</source>
            <translation>Évaluations</translation>
        </message>
        <message>
            <source>No ratings yet</source>
            <translation>Aucune évaluation pour l'instant</translation>
        </message>
    </context>
    <context>
        <name>InboxScreenState</name>
        <message>
            <source>it is no longer in the inbox, or the spreadsheet could not be reached.</source>
            <translation>l'élément ne figure plus dans la messagerie, ou la feuille de calcul est injoignable.</translation>
        </message>
        <message>
            <source>We couldn't load the inbox right now.</source>
            <translation>Impossible de charger la messagerie pour le moment.</translation>
        </message>
        <message>
            <source>No message</source>
            <translation>Aucun message</translation>
        </message>
        <message>
            <source>Date: </source>
            <translation>Date : </translation>
        </message>
        <message>
            <source>ID: </source>
            <comment>identifier</comment>
            <translation>ID : </translation>
        </message>
        <message>
            <source>No title</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>a complaint without a type</comment>
            <translation>Inconnu</translation>
        </message>
        <message>
            <source>Mark as Ongoing</source>
            <translation>Marquer en cours</translation>
        </message>
        <message>
            <source>Mark as Finished</source>
            <translation>Marquer comme traitée</translation>
        </message>
        <message>
            <source>Failed to load data: %1</source>
            <translation>Échec du chargement des données : %1</translation>
        </message>
        <message>
            <source>Failed to update status</source>
            <translation>Échec de la mise à jour du statut</translation>
        </message>
        <message>
            <source>Status changed to finished</source>
            <translation>Statut changé : traitée</translation>
        </message>
        <message>
            <source>Status changed to ongoing</source>
            <translation>Statut changé : en cours</translation>
        </message>
        <message>
            <source>Delete Feedback</source>
            <translation>Supprimer l'avis</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this feedback?</source>
            <translation>Voulez-vous vraiment supprimer cet avis ?</translation>
        </message>
        <message>
            <source>Feedback deleted successfully</source>
            <translation>Avis supprimé avec succès</translation>
        </message>
        <message>
            <source>Failed to delete feedback: </source>
            <translation>Échec de la suppression de l'avis : </translation>
        </message>
        <message>
            <source>Delete Complaint</source>
            <translation>Supprimer la réclamation</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this complaint?</source>
            <translation>Voulez-vous vraiment supprimer cette réclamation ?</translation>
        </message>
        <message>
            <source>Complaint deleted successfully</source>
            <translation>Réclamation supprimée avec succès</translation>
        </message>
        <message>
            <source>Failed to delete complaint: </source>
            <translation>Échec de la suppression de la réclamation : </translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>button</comment>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>Annuler</translation>
        </message>
        <message numerus="yes">
            <source>%n row(s) of the ratings worksheet could not be read and are left out.</source>
            <translation>
                <numerusform>%n ligne de la feuille des évaluations n'a pas pu être lue et est ignorée.</numerusform>
                <numerusform>%n lignes de la feuille des évaluations n'ont pas pu être lues et sont ignorées.</numerusform>
            </translation>
        </message>
        <message>
            <source>Untitled event</source>
            <translation>Séance sans titre</translation>
        </message>
        <message>
            <source>Event %1 (no longer in the schedule)</source>
            <comment>%1 is the event's id</comment>
            <translation>Séance %1 (retirée du programme)</translation>
        </message>
        <message numerus="yes">
            <source>%n rating(s)</source>
            <translation>
                <numerusform>%n évaluation</numerusform>
                <numerusform>%n évaluations</numerusform>
            </translation>
        </message>
        <message>
            <source>Only organisers can export the Inbox.</source>
            <translation>Seuls les organisateurs peuvent exporter la messagerie.</translation>
        </message>
        <message>
            <source>The Inbox has not been loaded yet; nothing was exported.</source>
            <translation>La messagerie n'est pas encore chargée ; rien n'a été exporté.</translation>
        </message>
        <message>
            <source>Saved feedback, complaints and ratings to %1</source>
            <comment>%1 is a folder</comment>
            <translation>Avis, réclamations et évaluations enregistrés dans %1</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>button: opens the folder</comment>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>No app on this device could open %1</source>
            <comment>%1 is a folder</comment>
            <translation>Aucune application de cet appareil n'a pu ouvrir %1</translation>
        </message>
    </context>
    <context>
        <name>LoginScreen</name>
        <message>
            <source>Login screen</source>
            <translation>Écran de connexion</translation>
        </message>
        <message>
            <source>TALVOR 2025 logo</source>
            <translation>Logo de TALVOR 2025</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nom d'utilisateur</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Afficher le mot de passe</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Masquer le mot de passe</translation>
        </message>
        <message>
            <source>Review and Agree to Terms</source>
            <translation>Lire et accepter les conditions</translation>
        </message>
        <message>
            <source>Login</source>
            <comment>button: signs in</comment>
            <translation>Se connecter</translation>
        </message>
    </context>
    <context>
        <name>NotificationCard</name>
        <message>
            <source>Delete notification %1</source>
            <comment>%1 is the notification's title</comment>
            <translation>Supprimer la notification %1</translation>
        </message>
        <message>
            <source>Delete notification</source>
            <translation>Supprimer la notification</translation>
        </message>
    </context>
    <context>
        <name>NotificationsWidget</name>
        <message>
            <source>Notifications</source>
            <translation>Notifications</translation>
        </message>
        <message>
            <source>Refresh Notifications</source>
            <translation>Actualiser les notifications</translation>
        </message>
        <message>
            <source>No notifications available</source>
            <translation>Aucune notification disponible</translation>
        </message>
        <message>
            <source>Add Notification</source>
            <translation>Ajouter une notification</translation>
        </message>
    </context>
    <context>
        <name>NotificationsWidgetState</name>
        <message>
            <source>N/A</source>
            <extracomment>Shown in place of a notification's missing title or message</extracomment>
            <translation>N/D</translation>
        </message>
        <message>
            <source>We couldn't load notifications right now.</source>
            <translation>Impossible de charger les notifications pour le moment.</translation>
        </message>
        <message>
            <source>Day %1, %2</source>
            <comment>a congress day and a time</comment>
            <translation>Jour %1, %2</translation>
        </message>
        <message>
            <source>Scheduled · %1</source>
            <comment>%1 is when the notification is sent</comment>
            <translation>Programmée · %1</translation>
        </message>
        <message>
            <source> (more than a year ahead: check the date)</source>
            <translation> (dans plus d'un an : vérifiez la date)</translation>
        </message>
        <message>
            <source>Send at not understood (“%1”): shown to everyone now</source>
            <comment>%1 is what the organiser typed</comment>
            <translation>Heure d'envoi incomprise (« %1 ») : affichée à tous dès maintenant</translation>
        </message>
    </context>
    <context>
        <name>ProfileScreen</name>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Language of the app</source>
            <translation>Langue de l’application</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>the screen's title</comment>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>%1 page</source>
            <comment>%1 is the screen's title</comment>
            <translation>Page %1</translation>
        </message>
        <message>
            <source>Avatar</source>
            <translation>Avatar</translation>
        </message>
        <message>
            <source>Account Information</source>
            <translation>Informations du compte</translation>
        </message>
        <message>
            <source>My programme</source>
            <translation>Mon programme</translation>
        </message>
        <message>
            <source>Reminder for starred events</source>
            <translation>Rappel des séances favorites</translation>
        </message>
        <message>
            <source>App Information</source>
            <translation>À propos de l'application</translation>
        </message>
        <message>
            <source>Logout</source>
            <comment>button</comment>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Waiting to be sent</source>
            <translation>En attente d'envoi</translation>
        </message>
        <message>
            <source>%1 · saved on this device</source>
            <comment>%1 says how many items wait</comment>
            <translation>%1 · enregistré sur cet appareil</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation>Envoi en cours…</translation>
        </message>
        <message>
            <source>Send now</source>
            <translation>Envoyer maintenant</translation>
        </message>
        <message>
            <source>Written %1</source>
            <comment>%1 is when the item was written</comment>
            <translation>Rédigé %1</translation>
        </message>
        <message>
            <source>Discard %1</source>
            <comment>%1 is the unsent item</comment>
            <translation>Abandonner %1</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>button: drops an unsent item</comment>
            <translation>Abandonner</translation>
        </message>
    </context>
    <context>
        <name>ProfileScreenState</name>
        <message>
            <source>Not specified</source>
            <extracomment>A profile field the user's record does not give</extracomment>
            <translation>Non précisé</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>placeholder for a user without a name</comment>
            <translation>Nom de l'utilisateur</translation>
        </message>
        <message>
            <source>Branch</source>
            <comment>the participant's branch, a profile field</comment>
            <translation>Branche</translation>
        </message>
        <message>
            <source>Country</source>
            <comment>a profile field</comment>
            <translation>Pays</translation>
        </message>
        <message>
            <source>Terms and Conditions</source>
            <translation>Conditions générales</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Politique de confidentialité</translation>
        </message>
        <message>
            <source>Send Feedback</source>
            <translation>Envoyer un avis</translation>
        </message>
        <message>
            <source>Help us improve the app</source>
            <translation>Aidez-nous à améliorer l'application</translation>
        </message>
        <message>
            <source>Submit Complaint</source>
            <translation>Déposer une réclamation</translation>
        </message>
        <message>
            <source>Report issues or problems</source>
            <translation>Signaler un problème</translation>
        </message>
        <message>
            <source>Confirm Logout</source>
            <translation>Confirmer la déconnexion</translation>
        </message>
        <message>
            <source>Are you sure you want to logout?</source>
            <translation>Voulez-vous vraiment vous déconnecter ?</translation>
        </message>
        <message>
            <source>Logout</source>
            <comment>button</comment>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>no reminder</comment>
            <translation>Désactivé</translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) before</source>
            <comment>reminder before a starred event</comment>
            <translation>
                <numerusform>%n minute avant</numerusform>
                <numerusform>%n minutes avant</numerusform>
            </translation>
        </message>
        <message>
            <source>Your reminder choice could not be saved on this device.</source>
            <translation>Votre choix de rappel n'a pas pu être enregistré sur cet appareil.</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>button: drops an unsent item</comment>
            <translation>Abandonner</translation>
        </message>
        <message>
            <source>Keep</source>
            <comment>button: keeps an unsent item</comment>
            <translation>Conserver</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>title: dropping an unsent item</comment>
            <translation>Abandonner</translation>
        </message>
        <message>
            <source>It will not be sent, and it is removed from this device.</source>
            <translation>Il ne sera pas envoyé et sera supprimé de cet appareil.</translation>
        </message>
        <message numerus="yes">
            <source>Are you sure you want to logout? %n item(s) you wrote have not been sent yet: they stay on this device and will be sent once you sign in again.</source>
            <translation>
                <numerusform>Voulez-vous vraiment vous déconnecter ? %n élément que vous avez rédigé n'a pas encore été envoyé : il reste sur cet appareil et sera envoyé dès votre prochaine connexion.</numerusform>
                <numerusform>Voulez-vous vraiment vous déconnecter ? %n éléments que vous avez rédigés n'ont pas encore été envoyés : ils restent sur cet appareil et seront envoyés dès votre prochaine connexion.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProfileTile</name>
        <message>
            <source>%1 flag</source>
            <comment>%1 is a country</comment>
            <translation>Drapeau : %1</translation>
        </message>
    </context>
    <context>
        <name>ReminderPlan</name>
        <message numerus="yes">
            <source>Starts in %n minute(s)</source>
            <translation>
                <numerusform>Commence dans %n minute</numerusform>
                <numerusform>Commence dans %n minutes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TravelHomePage</name>
        <message>
            <source>Map</source>
            <comment>the tourism catalogue's title</comment>
            <translation>Carte</translation>
        </message>
        <message>
            <source>Explore Tunisia</source>
            <translation>Découvrir la Tunisie</translation>
        </message>
        <message>
            <source>Hello, Talvorian!</source>
            <translation>Bonjour, cher congressiste !</translation>
        </message>
        <message>
            <source>Explore Tunisia with us</source>
            <translation>Découvrez la Tunisie avec nous</translation>
        </message>
        <message>
            <source>Search destination, activities...</source>
            <translation>Rechercher une destination, une activité…</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Effacer la recherche</translation>
        </message>
        <message>
            <source>No destination matches your search</source>
            <translation>Aucune destination ne correspond à votre recherche</translation>
        </message>
        <message>
            <source>No destinations in this category yet</source>
            <translation>Aucune destination dans cette catégorie pour l'instant</translation>
        </message>
        <message>
            <source>Top Destinations</source>
            <translation>Destinations phares</translation>
        </message>
    </context>
</TS>
